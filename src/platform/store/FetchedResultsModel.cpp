#include "platform/store/FetchedResultsModel.h"

#include "platform/store/ManagedObject.h"
#include "platform/store/ObjectContext.h"

#include <QJSEngine>

FetchedResultsModel::FetchedResultsModel(ObjectContext *context, const FetchRequest &request, QObject *parent)
    : QAbstractListModel(parent)
    , m_context(context)
    , m_request(request)
{
}

bool FetchedResultsModel::performFetch(QString *error)
{
    if (!m_context || !m_context->isViewContext()) {
        if (error)
            *error = QStringLiteral("A fetched-results model follows the view context only.");
        return false;
    }
    QString failure;
    QList<ManagedObject *> objects = m_context->fetchObjects(m_request, &failure);
    if (!failure.isEmpty()) {
        if (error)
            *error = failure;
        return false;
    }
    m_order.emplace(*m_context->model().entity(m_request.entityName), m_request.sortDescriptors);

    beginResetModel();
    m_keys.clear();
    for (ManagedObject *object : objects) {
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
        m_keys.push_back(m_order->keyFor(*object));
    }
    m_objects = std::move(objects);
    endResetModel();
    emit countChanged();

    if (!m_following) {
        m_following = true;
        connect(m_context, &ObjectContext::objectInserted, this, &FetchedResultsModel::objectInserted);
        connect(m_context, &ObjectContext::objectDeleted, this, &FetchedResultsModel::objectDeleted);
        connect(m_context, &ObjectContext::objectChanged, this, &FetchedResultsModel::objectChanged);
        connect(m_context, &QObject::destroyed, this, &FetchedResultsModel::contextDestroyed);
    }
    return true;
}

bool FetchedResultsModel::follows(const ManagedObject *object) const
{
    return m_order && object->entityName() == m_request.entityName;
}

qsizetype FetchedResultsModel::insertionRow(const FetchOrder::Key &key) const
{
    const auto position = std::upper_bound(m_keys.cbegin(), m_keys.cend(), key,
                                           [this](const FetchOrder::Key &a, const FetchOrder::Key &b) {
                                               return m_order->compare(a, b) < 0;
                                           });
    return qsizetype(position - m_keys.cbegin());
}

void FetchedResultsModel::objectInserted(ManagedObject *object)
{
    if (!follows(object) || m_objects.contains(object))
        return;
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    FetchOrder::Key key = m_order->keyFor(*object);
    const qsizetype row = insertionRow(key);
    beginInsertRows({}, int(row), int(row));
    m_objects.insert(row, object);
    m_keys.insert(m_keys.begin() + row, std::move(key));
    endInsertRows();
    emit countChanged();
}

void FetchedResultsModel::objectDeleted(ManagedObject *object)
{
    const qsizetype row = m_objects.indexOf(object);
    if (row < 0)
        return;
    beginRemoveRows({}, int(row), int(row));
    m_objects.removeAt(row);
    m_keys.erase(m_keys.begin() + row);
    endRemoveRows();
    emit countChanged();
}

void FetchedResultsModel::objectChanged(ManagedObject *object, int attribute)
{
    qsizetype row = m_objects.indexOf(object);
    if (row < 0)
        return;
    if (m_order->dependsOn(attribute)) {
        FetchOrder::Key key = m_order->keyFor(*object);
        m_objects.removeAt(row);
        const FetchOrder::Key oldKey = std::move(m_keys[size_t(row)]);
        m_keys.erase(m_keys.begin() + row);
        const qsizetype target = insertionRow(key);
        const bool moves = target != row;
        if (moves) {
            // Put the row back first, so the views hear of one move.
            m_objects.insert(row, object);
            m_keys.insert(m_keys.begin() + row, oldKey);
            beginMoveRows({}, int(row), int(row), {}, int(target > row ? target + 1 : target));
            m_objects.removeAt(row);
            m_keys.erase(m_keys.begin() + row);
        }
        m_objects.insert(target, object);
        m_keys.insert(m_keys.begin() + target, std::move(key));
        if (moves)
            endMoveRows();
        row = target;
    }
    const QModelIndex changed = index(int(row));
    emit dataChanged(changed, changed, {ObjectRole});
}

void FetchedResultsModel::contextDestroyed()
{
    beginResetModel();
    m_objects.clear();
    m_keys.clear();
    endResetModel();
    emit countChanged();
}

QObject *FetchedResultsModel::objectAt(int row) const
{
    return row >= 0 && row < m_objects.size() ? m_objects[row] : nullptr;
}

int FetchedResultsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_objects.size());
}

QVariant FetchedResultsModel::data(const QModelIndex &index, int role) const
{
    if (role != ObjectRole || !index.isValid() || index.row() >= m_objects.size())
        return {};
    return QVariant::fromValue<QObject *>(m_objects[index.row()]);
}

QHash<int, QByteArray> FetchedResultsModel::roleNames() const
{
    return {{ObjectRole, QByteArrayLiteral("object")}};
}
