#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Sound;

// How the Sounds screen narrows and orders the catalogue. The selected filter
// is "all" (exactly), favourites mode (any case of "favorite") or the raw text
// of a category or tag, compared exactly. The search text is found in a
// sound's shown name ignoring case: both are lower-cased and NFC-normalised,
// and nothing is trimmed. All functions take the fetched sounds in fetch order
// (by name) and run on the main thread.
class SoundQuery
{
public:
    SoundQuery(const QString &selectedFilter, const QString &searchText);

    bool isFavoritesMode() const { return m_isFavoritesMode; }
    bool isAll() const { return m_isAll; }
    const QString &selectedFilter() const { return m_selectedFilter; }
    bool passesSearch(const Sound &sound) const;
    // Whether every sound this query keeps, `broader` keeps too: the same
    // filter, and a search text that holds the broader one.
    bool narrows(const SoundQuery &broader) const;

private:
    QString m_selectedFilter;
    bool m_isAll;
    bool m_isFavoritesMode;
    QString m_foldedSearchText; // lower-cased and normalised once for the whole pass
    bool m_isSearchTextAscii;
};

// Newest first by creation time (an undated sound counts as 1970), stable, so
// sounds of one time keep their order.
void sortByCreationDateDescending(QList<Sound *> &sounds);

// The hanged layout: the filter may be any of a sound's categories or tags.
namespace HangedSoundsRules {
bool matches(const Sound &sound, const SoundQuery &query);
QList<Sound *> filteredSounds(const QList<Sound *> &sounds, const SoundQuery &query);
} // namespace HangedSoundsRules

// The listed layout: the filter must be a sound's first category or, failing
// that, its first tag. Sections group the filtered sounds by first category;
// a sound without categories is in none.
namespace ListedSoundsRules {
bool matches(const Sound &sound, const SoundQuery &query);
QList<Sound *> filteredSounds(const QList<Sound *> &sounds, const SoundQuery &query);
struct Section
{
    QString categoryName;
    QList<Sound *> soundsInSection; // in the order of the filtered sounds
};
// One section per distinct first category of the filtered sounds, the names in
// code-point order ("Nature", "Rain", "city"), grouped in one pass.
QList<Section> sections(const QList<Sound *> &filteredSounds);
} // namespace ListedSoundsRules
