/*
 * Derives the filtered list from the fetched records and hands it to the subclass, which supplies
 * the filtering and the rows. A new filter, search text or source updates at once, while record
 * changes queue a single update on the event loop. Each result is remembered with its query, so
 * later queries can start from a smaller list; a record change or a new source empties that
 * memory.
 */
#include "browser/FilteredSoundsModel.h"

#include "library/Sound.h"

FilteredSoundsModel::FilteredSoundsModel(QObject *parent)
    : DiffedListModel(parent)
{
    // The hint depends on both the mode and the count, so a change of either announces it again.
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
    m_recentLists.clear();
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
    // Cleared even when an update is already queued: a filter change arriving before it must not
    // narrow a list of outdated records.
    m_recentLists.clear();
    if (m_isUpdateScheduled)
        return;
    m_isUpdateScheduled = true;
    QMetaObject::invokeMethod(this, &FilteredSoundsModel::update, Qt::QueuedConnection);
}

void FilteredSoundsModel::update()
{
    // Reset first, so that a record change during this pass can queue another.
    m_isUpdateScheduled = false;
    const SoundQuery query(m_selectedFilter, m_searchText);
    QList<Sound *> next = filteredFromRecent(query);
    m_recentLists.append({query, next});
    // A typed word and its deletion, a few times over.
    constexpr qsizetype keptLists = 64;
    if (m_recentLists.size() > keptLists)
        m_recentLists.removeFirst();
    const bool countChanges = next.size() != m_filtered.size();
    m_filtered = std::move(next);
    // The new list must be in place by now, as showRows() reads it through filteredSounds(); the
    // count is announced after the rows.
    showRows();
    if (countChanges)
        emit filteredCountChanged();
}

QList<Sound *> FilteredSoundsModel::filteredFromRecent(const SoundQuery &query) const
{
    // The narrowest recent list that holds every sound of this query; the
    // list stays in its order, which is the order the query sorts by.
    for (auto recent = m_recentLists.crbegin(); recent != m_recentLists.crend(); ++recent) {
        // Two queries that narrow each other select the same sounds, so the list is reused
        // unfiltered. This pass comes first, or a broader list remembered later would be picked
        // and filtered again.
        if (recent->first.narrows(query) && query.narrows(recent->first))
            return recent->second;
    }
    for (auto recent = m_recentLists.crbegin(); recent != m_recentLists.crend(); ++recent) {
        if (query.narrows(recent->first))
            return filtered(recent->second, query);
    }
    QList<Sound *> sounds;
    if (m_sounds) {
        sounds.reserve(m_sounds->count());
        // The cast is unchecked: the source must fetch Sound records only.
        for (ManagedObject *object : m_sounds->objects())
            sounds.append(static_cast<Sound *>(object));
    }
    return filtered(sounds, query);
}
