/*
 * Cuts the filtered list into consecutive columns of a fixed number of sounds and exposes each
 * column as one row. When the base class has a new list, the model removes surplus columns,
 * reports the kept ones whose sounds differ, then inserts the missing ones. It keeps its own copy
 * of the list shown, which serves data() and is what the next list is compared with.
 */
#include "browser/HangedSoundsModel.h"

#include "browser/LayoutMetrics.h"
#include "library/Sound.h"

#include <algorithm>
#include <utility>

namespace {

Device::ScreenClasses mainScreenClasses()
{
    return {Device::isSmallScreen(), Device::isCompactScreen(), Device::isMediumScreen(), Device::isLargeScreen()};
}

// Whether column `column` holds the same sounds in both lists, compared in
// place: a keystroke on a large catalogue compares thousands of columns.
bool sameColumn(const QList<Sound *> &a, const QList<Sound *> &b, int column, int rowsPerColumn)
{
    // The column must exist in both lists, or `first` would lie past an end. With 4 rows per
    // column, column 2 starts at 8: a list of 10 has two sounds there and a list of 11 has three,
    // so they differ without comparing sounds.
    const qsizetype first = qsizetype(column) * rowsPerColumn;
    const qsizetype aEnd = std::min(a.size(), first + rowsPerColumn);
    const qsizetype bEnd = std::min(b.size(), first + rowsPerColumn);
    return aEnd - first == bEnd - first && std::equal(a.cbegin() + first, a.cbegin() + aEnd, b.cbegin() + first);
}

} // namespace

// The rows per column are settled once here, while the favourites hint asks for the screen classes
// at each call.
HangedSoundsModel::HangedSoundsModel(QObject *parent)
    : FilteredSoundsModel(parent)
    , m_rowsPerColumn(HangedLayout::rowsPerColumn(mainScreenClasses()))
{
}

bool HangedSoundsModel::showsFavoritesHint() const
{
    return HangedLayout::showsFavoritesHint(isFavoritesMode(), filteredCount(), mainScreenClasses());
}

QList<Sound *> HangedSoundsModel::filtered(const QList<Sound *> &sounds, const SoundQuery &query) const
{
    return HangedSoundsRules::filteredSounds(sounds, query);
}

void HangedSoundsModel::showRows()
{
    const QList<Sound *> &next = filteredSounds();
    const int count = HangedLayout::columnCount(int(next.size()), m_rowsPerColumn);
    const int shown = m_columnCount;
    // Swapped in before any signal, because views answer the signals by calling data(), which
    // reads m_shown.
    const QList<Sound *> previous = std::exchange(m_shown, next);
    if (count < shown) {
        beginRemoveRows({}, count, shown - 1);
        // The count changes between the begin and end calls, as Qt requires of rowCount().
        m_columnCount = count;
        endRemoveRows();
    }
    // Kept columns whose sounds changed are told in runs.
    int changedFrom = -1;
    // Runs one step past the last kept column, where `changed` is false, so that a run reaching
    // the end is still told. If columns 1 and 2 of three changed, the step at 3 reports 1 to 2.
    for (int c = 0; c <= std::min(count, shown); ++c) {
        const bool changed = c < std::min(count, shown) && !sameColumn(previous, next, c, m_rowsPerColumn);
        if (changed && changedFrom < 0)
            changedFrom = c;
        if (!changed && changedFrom >= 0) {
            emit dataChanged(index(changedFrom), index(c - 1), {ColumnSoundsRole});
            changedFrom = -1;
        }
    }
    if (count > shown) {
        beginInsertRows({}, shown, count - 1);
        m_columnCount = count;
        endInsertRows();
    }
}

QList<Sound *> HangedSoundsModel::columnSounds(const QList<Sound *> &sounds, int column, int rowsPerColumn)
{
    // mid() stops at the end of the list, so the last column may be shorter.
    return sounds.mid(qsizetype(column) * rowsPerColumn, rowsPerColumn);
}

int HangedSoundsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant HangedSoundsModel::data(const QModelIndex &index, int role) const
{
    if (role != ColumnSoundsRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    QVariantList sounds;
    for (Sound *sound : columnSounds(m_shown, index.row(), m_rowsPerColumn))
        sounds.append(QVariant::fromValue(static_cast<QObject *>(sound)));
    return sounds;
}

QHash<int, QByteArray> HangedSoundsModel::roleNames() const
{
    return {{ColumnSoundsRole, "columnSounds"}};
}
