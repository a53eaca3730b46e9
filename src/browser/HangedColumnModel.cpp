#include "browser/HangedColumnModel.h"

HangedColumnModel::HangedColumnModel(QObject *parent)
    : DiffedListModel(parent)
{
}

QList<Sound *> HangedColumnModel::sounds() const
{
    QList<Sound *> sounds;
    sounds.reserve(m_places.size());
    for (const Place &place : m_places)
        sounds.append(place.sound);
    return sounds;
}

void HangedColumnModel::setSounds(const QList<Sound *> &sounds)
{
    QList<Place> next;
    next.reserve(sounds.size());
    for (qsizetype i = 0; i < sounds.size(); ++i)
        next.append({int(i), sounds[i]});
    replaceRows(m_places, std::move(next), [](const Place &place) { return place.index; });
}

int HangedColumnModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_places.size());
}

QVariant HangedColumnModel::data(const QModelIndex &index, int role) const
{
    if (role != SoundRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return QVariant::fromValue(static_cast<QObject *>(m_places[index.row()].sound));
}

QHash<int, QByteArray> HangedColumnModel::roleNames() const
{
    return {{SoundRole, "sound"}};
}
