/*
 * Presents the engine's selected sounds as list rows without copying them: each read goes to the
 * engine, and the model itself keeps only a row count. A changed selection resets the whole list,
 * while a changed volume updates a single row. Edits travel the other way, from setData through
 * setVolume to the engine.
 */
#include "engine/SelectedSoundsModel.h"

#include "engine/MixerEngine.h"

SelectedSoundsModel::SelectedSoundsModel(MixerEngine *engine)
    : QAbstractListModel(engine)
    , m_engine(engine)
{
    connect(engine, &MixerEngine::selectedSoundsChanged, this, &SelectedSoundsModel::selectionChanged);
    connect(engine, &MixerEngine::nodeVolumeChanged, this, &SelectedSoundsModel::nodeVolumeChanged);
}

void SelectedSoundsModel::selectionChanged()
{
    beginResetModel();
    // The count moves only inside the reset, so views never see it change without notice.
    m_rows = int(m_engine->selectedSounds().size());
    endResetModel();
    emit countChanged();
}

void SelectedSoundsModel::nodeVolumeChanged(const Sound *sound)
{
    const auto &selected = m_engine->selectedSounds();
    // The bound on m_rows keeps a sound that the engine already holds, but the model has not yet
    // announced, from being reported as a row.
    for (size_t row = 0; row < selected.size() && int(row) < m_rows; ++row) {
        if (selected[row].sound == sound) {
            const QModelIndex changed = index(int(row));
            emit dataChanged(changed, changed, {VolumeRole});
            return;
        }
    }
}

Sound *SelectedSoundsModel::soundAt(int row) const
{
    if (row < 0 || row >= m_rows)
        return nullptr;
    return m_engine->selectedSounds()[size_t(row)].sound;
}

void SelectedSoundsModel::setVolume(int row, float volume)
{
    // No dataChanged is emitted here; that is left to nodeVolumeChanged, which answers the
    // engine's signal.
    if (Sound *sound = soundAt(row))
        m_engine->setNodeVolume(sound, volume);
}

int SelectedSoundsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent, which is itself a row, has no children.
    return parent.isValid() ? 0 : m_rows;
}

QVariant SelectedSoundsModel::data(const QModelIndex &index, int role) const
{
    Sound *sound = index.isValid() ? soundAt(index.row()) : nullptr;
    if (!sound)
        return {};
    switch (role) {
    case SoundRole:
        return QVariant::fromValue<QObject *>(sound);
    case VolumeRole:
        return m_engine->nodeVolume(sound);
    default:
        return {};
    }
}

bool SelectedSoundsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    bool isNumber = false;
    const float volume = value.toFloat(&isNumber);
    // A value that does not convert is refused before it reaches the engine: the text "0.4" passes
    // as 0.4, while "loud" returns false.
    if (role != VolumeRole || !isNumber || !index.isValid() || index.row() >= m_rows)
        return false;
    setVolume(index.row(), volume);
    return true;
}

Qt::ItemFlags SelectedSoundsModel::flags(const QModelIndex &index) const
{
    // The root is no item: it takes no edit.
    if (!index.isValid())
        return QAbstractListModel::flags(index);
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}

QHash<int, QByteArray> SelectedSoundsModel::roleNames() const
{
    return {{SoundRole, QByteArrayLiteral("sound")}, {VolumeRole, QByteArrayLiteral("volume")}};
}
