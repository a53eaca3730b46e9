#pragma once

#include "browser/DiffedListModel.h"
#include "browser/SoundFiltering.h"
#include "platform/store/FetchedResultsModel.h"

#include <QPointer>
#include <QQmlEngine>

// The fetched sounds narrowed by the selected filter and the search text, for
// one layout of the Sounds screen. The list is derived once per change and
// shared by every row, count and hint. A change of the filter or the search
// text applies at once; changes of the records are gathered and applied once
// the event loop runs, so an import of many records costs one pass. Views
// are told which rows came, went or changed, so a search keystroke keeps every
// tile that stays; marking a favourite outside favourites mode touches no row.
// A keystroke costs what it keeps, not the catalogue: while the records stay
// as they are, a longer search narrows the list shown, and a text typed
// before (the same filter) comes back as it was.
class FilteredSoundsModel : public DiffedListModel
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
    // telling the views what changed (see DiffedListModel::replaceRows).
    virtual void showRows() = 0;

private:
    void scheduleUpdate();
    QList<Sound *> filteredFromRecent(const SoundQuery &query) const;

    QPointer<FetchedResultsModel> m_sounds;
    QString m_selectedFilter = QStringLiteral("all");
    QString m_searchText;
    QList<Sound *> m_filtered;
    // The lists of the queries since the records last changed, latest last.
    QList<std::pair<SoundQuery, QList<Sound *>>> m_recentLists;
    bool m_isUpdateScheduled = false;
};
