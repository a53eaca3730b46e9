#include "browser/FilteredSoundsModel.h"

#include "library/Sound.h"

FilteredSoundsModel::FilteredSoundsModel(QObject *parent)
    : DiffedListModel(parent)
{
    connect(this, &FilteredSoundsModel::selectedFilterChanged, this, &FilteredSoundsModel::showsFavoritesHintChanged);
    connect(this, &FilteredSoundsModel::filteredCountChanged, this, &FilteredSoundsModel::showsFavoritesHintChanged);
}

void FilteredSoundsModel::setSounds(FetchedResultsModel *sounds)
{
    if (m_sounds == sounds)
        return;
    if (m_sounds)
        m_sounds->disconnect(this);
    m_sounds = sounds;
    if (sounds) {
        connect(sounds, &QAbstractItemModel::rowsInserted, this, &FilteredSoundsModel::scheduleUpdate);
        connect(sounds, &QAbstractItemModel::rowsRemoved, this, &FilteredSoundsModel::scheduleUpdate);
        connect(sounds, &QAbstractItemModel::rowsMoved, this, &FilteredSoundsModel::scheduleUpdate);
        connect(sounds, &QAbstractItemModel::dataChanged, this, &FilteredSoundsModel::scheduleUpdate);
        connect(sounds, &QAbstractItemModel::modelReset, this, &FilteredSoundsModel::scheduleUpdate);
        connect(sounds, &QAbstractItemModel::layoutChanged, this, &FilteredSoundsModel::scheduleUpdate);
    }
    emit soundsChanged();
    update();
}

void FilteredSoundsModel::setSelectedFilter(const QString &filter)
{
    if (m_selectedFilter == filter)
        return;
    m_selectedFilter = filter;
    emit selectedFilterChanged();
    update();
}

void FilteredSoundsModel::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
    update();
}

bool FilteredSoundsModel::isFavoritesMode() const
{
    return SoundQuery(m_selectedFilter, {}).isFavoritesMode();
}

void FilteredSoundsModel::scheduleUpdate()
{
    if (m_isUpdateScheduled)
        return;
    m_isUpdateScheduled = true;
    QMetaObject::invokeMethod(this, &FilteredSoundsModel::update, Qt::QueuedConnection);
}

void FilteredSoundsModel::update()
{
    m_isUpdateScheduled = false;
    QList<Sound *> sounds;
    if (m_sounds) {
        sounds.reserve(m_sounds->count());
        for (ManagedObject *object : m_sounds->objects())
            sounds.append(static_cast<Sound *>(object));
    }
    QList<Sound *> next = filtered(sounds, SoundQuery(m_selectedFilter, m_searchText));
    const bool countChanges = next.size() != m_filtered.size();
    m_filtered = std::move(next);
    showRows();
    if (countChanges)
        emit filteredCountChanged();
}
