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

bool HangedSoundsModel::prepareRows(const QList<Sound *> &filteredSounds)
{
    m_preparedColumnCount = HangedLayout::columnCount(int(filteredSounds.size()), m_rowsPerColumn);
    return filteredSounds != this->filteredSounds();
}

void HangedSoundsModel::commitRows()
{
    m_columnCount = m_preparedColumnCount;
}

int HangedSoundsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant HangedSoundsModel::data(const QModelIndex &index, int role) const
{
    if (role != ColumnSoundsRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    QVariantList column;
    const QList<Sound *> &sounds = filteredSounds();
    const qsizetype first = qsizetype(index.row()) * m_rowsPerColumn;
    for (qsizetype p = first; p < first + m_rowsPerColumn && p < sounds.size(); ++p)
        column.append(QVariant::fromValue(static_cast<QObject *>(sounds[p])));
    return column;
}

QHash<int, QByteArray> HangedSoundsModel::roleNames() const
{
    return {{ColumnSoundsRole, "columnSounds"}};
}
