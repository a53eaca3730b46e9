/*
 * Fits a new list of sounds onto the existing places with as few visible changes as it can. Places
 * are first added if the list is longer than the column; then a pass from the top settles one row
 * at a time by moving a place up, changing its sound, or both. Places beyond the list end up
 * holding null, and the row count never shrinks.
 */
#include "browser/HangedColumnModel.h"

#include <QSet>

HangedColumnModel::HangedColumnModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

QList<Sound *> HangedColumnModel::sounds() const
{
    QList<Sound *> sounds;
    for (Sound *sound : m_places) {
        if (sound)
            sounds.append(sound);
    }
    return sounds;
}

QVariantList HangedColumnModel::soundObjects() const
{
    QVariantList objects;
    for (Sound *sound : sounds())
        objects.append(QVariant::fromValue(static_cast<QObject *>(sound)));
    return objects;
}

void HangedColumnModel::setSoundObjects(const QVariantList &sounds)
{
    QList<Sound *> given;
    given.reserve(sounds.size());
    for (const QVariant &object : sounds) {
        // Values that are not Sound objects are left out.
        if (auto *sound = qobject_cast<Sound *>(object.value<QObject *>()))
            given.append(sound);
    }
    setSounds(given);
}

void HangedColumnModel::setSounds(const QList<Sound *> &sounds)
{
    const QSet<Sound *> wanted(sounds.cbegin(), sounds.cend());
    if (sounds.size() > m_places.size()) {
        // The places added come with sounds no place shows yet, those of
        // them lowest in the column.
        const QSet<Sound *> shown(m_places.cbegin(), m_places.cend());
        QList<Sound *> coming;
        for (Sound *sound : sounds) {
            if (!shown.contains(sound))
                coming.append(sound);
        }
        // The sounds must be distinct: then at least `added` of them are not shown yet, enough to
        // fill the new places.
        const qsizetype added = sounds.size() - m_places.size();
        beginInsertRows({}, int(m_places.size()), int(sounds.size() - 1));
        m_places.append(coming.last(added));
        endInsertRows();
    }
    // Rows above `row` are final; each row takes the place that already
    // shows its sound, or else a place whose sound is no longer wanted.
    for (qsizetype row = 0; row < m_places.size(); ++row) {
        // With places A, B, C and the new list B, C, row 0 moves B up (B, A, C), row 1 moves C up
        // (B, C, A), and row 2 empties A's place. Only that last place changes its sound.
        Sound *sound = row < sounds.size() ? sounds[row] : nullptr;
        if (m_places[row] == sound)
            continue;
        qsizetype from = sound ? m_places.indexOf(sound, row + 1) : -1;
        if (from < 0) {
            from = row;
            // The scan stops inside the list: since `sound` has no place, the places from `row`
            // down outnumber the wanted sounds among them.
            while (m_places[from] && wanted.contains(m_places[from]))
                ++from;
        }
        if (from != row)
            move(from, row);
        if (m_places[row] != sound)
            show(row, sound);
    }
}

void HangedColumnModel::move(qsizetype from, qsizetype to)
{
    // Qt counts the destination before the move, so `to` is right only because places move
    // upwards; moving down would need to + 1.
    beginMoveRows({}, int(from), int(from), {}, int(to));
    m_places.move(from, to);
    endMoveRows();
}

void HangedColumnModel::show(qsizetype row, Sound *sound)
{
    m_places[row] = sound;
    emit dataChanged(index(int(row)), index(int(row)), {SoundRole});
}

int HangedColumnModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_places.size());
}

QVariant HangedColumnModel::data(const QModelIndex &index, int role) const
{
    if (role != SoundRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // An empty place gives a null object pointer, not an invalid value.
    return QVariant::fromValue(static_cast<QObject *>(m_places[index.row()]));
}

QHash<int, QByteArray> HangedColumnModel::roleNames() const
{
    return {{SoundRole, "sound"}};
}
