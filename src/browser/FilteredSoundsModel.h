#pragma once

#include "browser/SoundFiltering.h"
#include "platform/store/FetchedResultsModel.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlEngine>
#include <QSet>

// The fetched sounds narrowed by the selected filter and the search text, for
// one layout of the Sounds screen. The list is derived once per change and
// shared by every row, count and hint. A change of the filter or the search
// text applies at once; changes of the records are gathered and applied once
// the event loop runs, so an import of many records costs one pass. Views
// are told which rows came, went or changed, so a search keystroke keeps every
// tile that stays; marking a favourite outside favourites mode touches no row.
class FilteredSoundsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(FetchedResultsModel *sounds READ sounds WRITE setSounds NOTIFY soundsChanged)
    Q_PROPERTY(QString selectedFilter READ selectedFilter WRITE setSelectedFilter NOTIFY selectedFilterChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool isFavoritesMode READ isFavoritesMode NOTIFY selectedFilterChanged)
    // n: the number of filtered sounds, shown or not.
    Q_PROPERTY(int filteredCount READ filteredCount NOTIFY filteredCountChanged)
    // Whether the layout lays the favourites hint over its sounds; it follows
    // the filter's mode and n only.
    Q_PROPERTY(bool showsFavoritesHint READ showsFavoritesHint NOTIFY showsFavoritesHintChanged)

public:
    explicit FilteredSoundsModel(QObject *parent = nullptr);

    FetchedResultsModel *sounds() const { return m_sounds; }
    void setSounds(FetchedResultsModel *sounds);
    QString selectedFilter() const { return m_selectedFilter; }
    void setSelectedFilter(const QString &filter);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool isFavoritesMode() const;
    int filteredCount() const { return int(m_filtered.size()); }
    const QList<Sound *> &filteredSounds() const { return m_filtered; }
    virtual bool showsFavoritesHint() const = 0;

    // Applies gathered record changes now.
    Q_INVOKABLE void update();

signals:
    void soundsChanged();
    void selectedFilterChanged();
    void searchTextChanged();
    void filteredCountChanged();
    void showsFavoritesHintChanged();

protected:
    virtual QList<Sound *> filtered(const QList<Sound *> &sounds, const SoundQuery &query) const = 0;
    // Shows the rows of the new filtered list, already in filteredSounds(),
    // telling the views what changed (see replaceRows).
    virtual void showRows() = 0;

    // Turns `rows` into `next` with removals, insertions and data changes of
    // the rows kept, each told to the views; a reset only when kept rows
    // changed their order. `key` names a row; keys are unique in a list.
    template<typename Row, typename KeyOf>
    void replaceRows(QList<Row> &rows, QList<Row> next, KeyOf key);

private:
    void scheduleUpdate();

    QPointer<FetchedResultsModel> m_sounds;
    QString m_selectedFilter = QStringLiteral("all");
    QString m_searchText;
    QList<Sound *> m_filtered;
    bool m_isUpdateScheduled = false;
};

template<typename Row, typename KeyOf>
void FilteredSoundsModel::replaceRows(QList<Row> &rows, QList<Row> next, KeyOf key)
{
    using Key = decltype(key(next.first()));
    QSet<Key> nextKeys;
    nextKeys.reserve(next.size());
    for (const Row &row : next)
        nextKeys.insert(key(row));
    for (qsizetype last = rows.size() - 1; last >= 0;) {
        if (nextKeys.contains(key(rows[last]))) {
            --last;
            continue;
        }
        qsizetype first = last;
        while (first > 0 && !nextKeys.contains(key(rows[first - 1])))
            --first;
        beginRemoveRows({}, int(first), int(last));
        rows.remove(first, last - first + 1);
        endRemoveRows();
        last = first - 1;
    }
    QSet<Key> keptKeys;
    keptKeys.reserve(rows.size());
    for (const Row &row : rows)
        keptKeys.insert(key(row));
    // Changed rows kept in place are told in runs.
    qsizetype changedFrom = -1;
    const auto tellChanged = [&](qsizetype end) {
        if (changedFrom >= 0)
            emit dataChanged(index(int(changedFrom)), index(int(end - 1)));
        changedFrom = -1;
    };
    qsizetype at = 0;
    for (qsizetype n = 0; n < next.size();) {
        if (at < rows.size() && key(rows[at]) == key(next[n])) {
            if (!(rows[at] == next[n])) {
                rows[at] = next[n];
                if (changedFrom < 0)
                    changedFrom = at;
            } else {
                tellChanged(at);
            }
            ++at;
            ++n;
            continue;
        }
        tellChanged(at);
        if (keptKeys.contains(key(next[n]))) {
            beginResetModel();
            rows = std::move(next);
            endResetModel();
            return;
        } else {
            qsizetype end = n + 1;
            while (end < next.size() && !keptKeys.contains(key(next[end])))
                ++end;
            beginInsertRows({}, int(at), int(at + end - n - 1));
            rows.insert(at, end - n, Row {});
            std::copy(next.cbegin() + n, next.cbegin() + end, rows.begin() + at);
            endInsertRows();
            at += end - n;
            n = end;
        }
    }
    tellChanged(at);
}
