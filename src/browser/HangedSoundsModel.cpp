#include "browser/HangedSoundsModel.h"

#include "browser/LayoutMetrics.h"
#include "library/Sound.h"

namespace {

Device::ScreenClasses mainScreenClasses()
{
    return {Device::isSmallScreen(), Device::isCompactScreen(), Device::isMediumScreen(), Device::isLargeScreen()};
}

} // namespace

HangedSoundsModel::HangedSoundsModel(QObject *parent)
    : FilteredSoundsModel(parent)
    , m_rowsPerColumn(HangedLayout::rowsPerColumn(mainScreenClasses()))
{
}

double HangedSoundsModel::columnSpacing() const
{
    return HangedLayout::columnSpacing(mainScreenClasses());
}

bool HangedSoundsModel::showsFavoritesHint() const
{
    return HangedLayout::showsFavoritesHint(isFavoritesMode(), filteredCount(), mainScreenClasses());
}

double HangedSoundsModel::columnTopPadding(int column) const
{
    return HangedLayout::columnTopPadding(column);
}

QList<Sound *> HangedSoundsModel::filtered(const QList<Sound *> &sounds, const SoundQuery &query) const
{
    return HangedSounds::filteredSounds(sounds, query);
}

void HangedSoundsModel::showRows()
{
    const QList<Sound *> &sounds = filteredSounds();
    QList<Column> next;
    const int count = HangedLayout::columnCount(int(sounds.size()), m_rowsPerColumn);
    next.reserve(count);
    for (int c = 0; c < count; ++c)
        next.append({c, sounds.mid(qsizetype(c) * m_rowsPerColumn, m_rowsPerColumn)});
    replaceRows(m_columns, std::move(next), [](const Column &column) { return column.index; });
}

int HangedSoundsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant HangedSoundsModel::data(const QModelIndex &index, int role) const
{
    if (role != ColumnSoundsRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    QVariantList column;
    for (Sound *sound : m_columns[index.row()].sounds)
        column.append(QVariant::fromValue(static_cast<QObject *>(sound)));
    return column;
}

QHash<int, QByteArray> HangedSoundsModel::roleNames() const
{
    return {{ColumnSoundsRole, "columnSounds"}};
}
