#include "browser/HangedSoundsModel.h"

#include "browser/HangedColumnModel.h"
#include "browser/LayoutMetrics.h"
#include "library/Sound.h"

#include <algorithm>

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
    const int count = HangedLayout::columnCount(filteredCount(), m_rowsPerColumn);
    const int shown = int(m_columnModels.size());
    if (count < shown) {
        beginRemoveRows({}, count, shown - 1);
        for (qsizetype c = count; c < shown; ++c) {
            // Its view may still hold it until the removal has been dealt with.
            if (m_columnModels[c])
                m_columnModels[c]->deleteLater();
        }
        m_columnModels.resize(count);
        endRemoveRows();
    }
    for (int c = 0; c < std::min(count, shown); ++c) {
        if (m_columnModels[c])
            m_columnModels[c]->setSounds(columnSounds(c));
    }
    if (count > shown) {
        beginInsertRows({}, shown, count - 1);
        m_columnModels.resize(count);
        endInsertRows();
    }
}

QList<Sound *> HangedSoundsModel::columnSounds(int column) const
{
    return filteredSounds().mid(qsizetype(column) * m_rowsPerColumn, m_rowsPerColumn);
}

HangedColumnModel *HangedSoundsModel::columnModel(int column) const
{
    HangedColumnModel *&model = m_columnModels[column];
    if (!model) {
        // Owned by this model, which deletes it with its column.
        model = new HangedColumnModel(const_cast<HangedSoundsModel *>(this));
        model->setSounds(columnSounds(column));
    }
    return model;
}

int HangedSoundsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columnModels.size());
}

QVariant HangedSoundsModel::data(const QModelIndex &index, int role) const
{
    if (role != ColumnSoundsRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return QVariant::fromValue(static_cast<QObject *>(columnModel(index.row())));
}

QHash<int, QByteArray> HangedSoundsModel::roleNames() const
{
    return {{ColumnSoundsRole, "columnSounds"}};
}
