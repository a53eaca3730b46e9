/*
 * Flattens the sections of the filtered sounds into one list of rows that a view reads by role.
 * ListedSoundsRules filters and groups, showRows() turns its sections into m_rows, and rowCount()
 * and data() answer from m_rows alone.
 */
#include "browser/ListedSoundsModel.h"

#include "browser/LayoutMetrics.h"
#include "library/Sound.h"

ListedSoundsModel::ListedSoundsModel(QObject *parent)
    : FilteredSoundsModel(parent)
{
}

bool ListedSoundsModel::showsFavoritesHint() const
{
    return ListedLayout::showsFavoritesHint(isFavoritesMode(), filteredCount());
}

QList<Sound *> ListedSoundsModel::filtered(const QList<Sound *> &sounds, const SoundQuery &query) const
{
    return ListedSoundsRules::filteredSounds(sounds, query);
}

void ListedSoundsModel::showRows()
{
    QList<Row> next;
    for (const ListedSoundsRules::Section &section : ListedSoundsRules::sections(filteredSounds())) {
        const qsizetype last = section.soundsInSection.size() - 1;
        // A section of one sound gives a row that is both first and last; in a section of three, i
        // == 0 and i == 2 carry the flags.
        for (qsizetype i = 0; i <= last; ++i)
            next.append({section.soundsInSection[i], section.categoryName, i == 0, i == last});
    }
    // The key leaves the position flags out: a row that stops being last in its section keeps its
    // key, though it no longer compares equal.
    replaceRows(m_rows, std::move(next), [](const Row &row) { return std::pair(row.sound, row.categoryName); });
}

int ListedSoundsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ListedSoundsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Row &row = m_rows[index.row()];
    switch (role) {
    case SoundRole:
        return QVariant::fromValue(static_cast<QObject *>(row.sound));
    case CategoryNameRole:
        return row.categoryName;
    case IsFirstInSectionRole:
        return row.isFirstInSection;
    case IsLastInSectionRole:
        return row.isLastInSection;
    default:
        return {};
    }
}

QHash<int, QByteArray> ListedSoundsModel::roleNames() const
{
    return {{SoundRole, "sound"},
            {CategoryNameRole, "categoryName"},
            {IsFirstInSectionRole, "isFirstInSection"},
            {IsLastInSectionRole, "isLastInSection"}};
}
