/*
 * Narrows the fetched sounds to those that match a query and puts the newest first. A SoundQuery
 * prepares the filter and search text once, the layout's matches() tests each sound against it
 * through passes(), and the filtered() template collects and sorts the matches. The listed layout
 * then groups that result with sections(), which relies on its order within each section.
 */
#include "browser/SoundFiltering.h"

#include "browser/CodePointOrder.h"
#include "library/Sound.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace {

// Lower-casing can leave a text unnormalised, so normalising comes last.
QString foldedForSearch(const QString &text)
{
    return text.toLower().normalized(QString::NormalizationForm_C);
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Favourites mode ignores categories and tags; otherwise the layout's filter
// test and the search must both pass.
template<class FilterTest>
bool passes(const Sound &sound, const SoundQuery &query, FilterTest passesFilter)
{
    // The layout's test is not called in this mode, so the text "favorite" is never looked up
    // among categories or tags.
    if (query.isFavoritesMode())
        return sound.isFavorite() && query.passesSearch(sound);
    return (query.isAll() || passesFilter()) && query.passesSearch(sound);
}

template<class Predicate>
QList<Sound *> filtered(const QList<Sound *> &sounds, const SoundQuery &query, Predicate matches)
{
    QList<Sound *> kept;
    for (Sound *sound : sounds) {
        if (matches(*sound, query))
            kept.append(sound);
    }
    sortByCreationDateDescending(kept);
    return kept;
}

} // namespace

// "All" is no match for "all" and is taken as a category or tag, while "Favorite" still turns
// favourites mode on. The search text must be folded before its ASCII test, so the members'
// declaration order matters here.
SoundQuery::SoundQuery(const QString &selectedFilter, const QString &searchText)
    : m_selectedFilter(selectedFilter)
    , m_isAll(selectedFilter == QLatin1String("all"))
    , m_isFavoritesMode(selectedFilter.toLower() == QLatin1String("favorite"))
    , m_foldedSearchText(foldedForSearch(searchText))
    , m_isSearchTextAscii(isAscii(m_foldedSearchText))
{
}

bool SoundQuery::passesSearch(const Sound &sound) const
{
    if (m_foldedSearchText.isEmpty())
        return true;
    const QString name = sound.safeName();
    // Plain ASCII is its own normal form and lower-cases letter by letter:
    // compared in place, a name costs no copy (a search runs over every
    // sound at each keystroke).
    if (m_isSearchTextAscii && isAscii(name))
        return name.contains(m_foldedSearchText, Qt::CaseInsensitive);
    // Reached when either text is not ASCII: a name holding a decomposed "é" (e plus a combining
    // accent) is found by the single character, as both fold to the same form.
    return foldedForSearch(name).contains(m_foldedSearchText);
}

bool SoundQuery::narrows(const SoundQuery &broader) const
{
    // "rain" narrows "ra" under the same filter, since a name holding "rain" holds "ra" too; an
    // equal query also counts. Filters are compared as raw text, so "Favorite" does not narrow
    // "favorite" though both mean one mode.
    return m_selectedFilter == broader.m_selectedFilter && m_foldedSearchText.contains(broader.m_foldedSearchText);
}

void sortByCreationDateDescending(QList<Sound *> &sounds)
{
    // Each key is read once: reading it from the record costs a conversion.
    std::vector<std::pair<double, Sound *>> keyed;
    keyed.reserve(sounds.size());
    for (Sound *sound : std::as_const(sounds))
        keyed.emplace_back(sound->creationDateInSeconds(), sound);
    // Strictly greater, as the sort needs: equal dates must compare false both ways, and stability
    // then keeps their incoming order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (qsizetype i = 0; i < sounds.size(); ++i)
        sounds[i] = keyed[size_t(i)].second;
}

bool HangedSoundsRules::matches(const Sound &sound, const SoundQuery &query)
{
    return passes(sound, query, [&] {
        return sound.safeCategories().contains(query.selectedFilter())
            || sound.safeTags().contains(query.selectedFilter());
    });
}

QList<Sound *> HangedSoundsRules::filteredSounds(const QList<Sound *> &sounds, const SoundQuery &query)
{
    return filtered(sounds, query, matches);
}

bool ListedSoundsRules::matches(const Sound &sound, const SoundQuery &query)
{
    // Only the first entry counts: with categories "Rain", "Nature" the filter "Nature" fails
    // here, unless "Nature" is also the first tag, yet passes in the hanged layout.
    const auto startsWithFilter
        = [&](const QStringList &texts) { return !texts.isEmpty() && texts.first() == query.selectedFilter(); };
    return passes(sound, query,
                  [&] { return startsWithFilter(sound.safeCategories()) || startsWithFilter(sound.safeTags()); });
}

QList<Sound *> ListedSoundsRules::filteredSounds(const QList<Sound *> &sounds, const SoundQuery &query)
{
    return filtered(sounds, query, matches);
}

QList<ListedSoundsRules::Section> ListedSoundsRules::sections(const QList<Sound *> &filteredSounds)
{
    QList<Section> result;
    // Maps a title to its section's index in `result`; an index stays valid when the list grows,
    // where a pointer to the section might not.
    QHash<QString, qsizetype> sectionOfTitle;
    for (Sound *sound : filteredSounds) {
        const QStringList categories = sound->safeCategories();
        if (categories.isEmpty())
            continue;
        const auto found = sectionOfTitle.constFind(categories.first());
        if (found != sectionOfTitle.constEnd()) {
            result[*found].soundsInSection.append(sound);
        } else {
            // The size before appending is the index the new section is about to get. First
            // categories Rain, Nature, Rain give Rain at 0 with two sounds and Nature at 1 with
            // one.
            sectionOfTitle.insert(categories.first(), result.size());
            result.append({categories.first(), {sound}});
        }
    }
    QStringList titles;
    for (const Section &section : std::as_const(result))
        titles.append(section.categoryName);
    sortByCodePoints(titles);
    QList<Section> ordered;
    ordered.reserve(result.size());
    for (const QString &title : std::as_const(titles))
        ordered.append(std::move(result[sectionOfTitle.value(title)]));
    return ordered;
}
