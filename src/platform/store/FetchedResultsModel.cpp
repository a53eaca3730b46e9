/*
 * Presents the result of a fetch as a flat list model and keeps it current as records change.
 * performFetch loads the rows and, on first success, connects to the context's signals; the
 * handlers then insert, remove or move single rows. m_objects and m_keys run in parallel, row by
 * row, and m_keys must stay sorted by m_order because insertionRow searches it by halves. When
 * declared, the property setters go through requestChanged, which fetches again once the component
 * is complete.
 */
#include "platform/store/FetchedResultsModel.h"

#include "platform/store/ManagedObject.h"
#include "platform/store/ObjectContext.h"

namespace {

const QString comparisonKey = QStringLiteral("comparison");
const QString localizedStandard = QStringLiteral("localizedStandard");
const QString natural = QStringLiteral("natural");

} // namespace

// Sets m_declared, so the fetch waits for componentComplete and then follows property changes by
// itself.
FetchedResultsModel::FetchedResultsModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_declared(true)
{
}

FetchedResultsModel::FetchedResultsModel(ObjectContext *context, const FetchRequest &request, QObject *parent)
    : QAbstractListModel(parent)
    , m_context(context)
    , m_request(request)
{
}

void FetchedResultsModel::setContext(ObjectContext *context)
{
    if (m_context == context)
        return;
    // Must come before the assignment, since it disconnects from the context held in m_context.
    stopFollowing();
    m_context = context;
    emit contextChanged();
    requestChanged();
}

void FetchedResultsModel::setEntityName(const QString &entityName)
{
    if (m_request.entityName == entityName)
        return;
    m_request.entityName = entityName;
    emit entityNameChanged();
    requestChanged();
}

QVariantList FetchedResultsModel::sortDescriptorList() const
{
    QVariantList list;
    for (const SortDescriptor &descriptor : m_request.sortDescriptors) {
        list.append(QVariantMap{
            {QStringLiteral("key"), descriptor.key},
            {QStringLiteral("ascending"), descriptor.ascending},
            {comparisonKey,
             descriptor.comparison == SortDescriptor::Comparison::LocalizedStandard ? localizedStandard : natural},
        });
    }
    return list;
}

void FetchedResultsModel::setSortDescriptorList(const QVariantList &descriptors)
{
    m_request.sortDescriptors.clear();
    m_descriptorError.clear();
    for (const QVariant &item : descriptors) {
        const QVariantMap map = item.toMap();
        // Missing entries take defaults: a map holding just the key "name" sorts by name,
        // ascending and natural.
        const QString comparison = map.value(comparisonKey, natural).toString();
        if (comparison != natural && comparison != localizedStandard) {
            // Kept until the list is set again, and performFetch refuses to run meanwhile. With
            // several bad descriptors the last one is reported.
            m_descriptorError = QStringLiteral("A sort descriptor compares “natural” or “localizedStandard”, not “%1”.")
                                    .arg(comparison);
            continue;
        }
        m_request.sortDescriptors.append({map.value(QStringLiteral("key")).toString(),
                                          map.value(QStringLiteral("ascending"), true).toBool(),
                                          comparison == natural ? SortDescriptor::Comparison::Natural
                                                                : SortDescriptor::Comparison::LocalizedStandard});
    }
    emit sortDescriptorsChanged();
    requestChanged();
}

QVariantMap FetchedResultsModel::predicateMap() const
{
    QVariantMap map;
    // The map holds one condition per key, so of two conditions on the same attribute the later
    // one is returned.
    for (const AttributeEquals &condition : m_request.predicate)
        map.insert(condition.key, condition.value);
    return map;
}

void FetchedResultsModel::setPredicateMap(const QVariantMap &predicate)
{
    m_request.predicate.clear();
    // A null becomes an invalid QVariant, the form in which FetchRequest::matches reads a
    // condition for unset.
    for (auto it = predicate.cbegin(); it != predicate.cend(); ++it)
        m_request.predicate.append({it.key(), it->isNull() ? QVariant() : *it});
    emit predicateChanged();
    requestChanged();
}

void FetchedResultsModel::componentComplete()
{
    m_completed = true;
    requestChanged();
}

void FetchedResultsModel::requestChanged()
{
    // Properties are set one by one while a component is created; fetching before completion would
    // run half-built requests.
    if (!m_declared || !m_completed)
        return;
    QString error;
    if (!performFetch(&error) && error.isEmpty())
        error = QStringLiteral("The fetch failed.");
    // A successful fetch leaves the text empty, which clears an earlier error.
    setError(error);
}

void FetchedResultsModel::setError(const QString &error)
{
    if (m_error == error)
        return;
    m_error = error;
    emit errorChanged();
}

void FetchedResultsModel::stopFollowing()
{
    if (m_context)
        disconnect(m_context, nullptr, this, nullptr);
    // Lets the next successful performFetch connect again.
    m_following = false;
}

bool FetchedResultsModel::performFetch(QString *error)
{
    // Ends a failed fetch with an empty model, with no reset or countChanged if it already was
    // empty.
    const auto fail = [this, error](const QString &failure) {
        if (error)
            *error = failure;
        if (!m_objects.isEmpty()) {
            beginResetModel();
            m_objects.clear();
            m_keys.clear();
            endResetModel();
            emit countChanged();
        }
        // Without an order, follows returns false, so signals from a context still connected add
        // no rows.
        m_order.reset();
        return false;
    };
    if (!m_descriptorError.isEmpty())
        return fail(m_descriptorError);
    if (!m_context || !m_context->isViewContext())
        return fail(QStringLiteral("A fetched-results model follows the view context only."));
    QString failure;
    QList<ManagedObject *> objects = m_context->fetchObjects(m_request, &failure);
    // The message decides: an empty list without one is a successful fetch of no records.
    if (!failure.isEmpty())
        return fail(failure);
    // Rebuilt on each fetch, because columns and entity are fixed when a FetchOrder is
    // constructed.
    m_order.emplace(*m_context->model().entity(m_request.entityName), m_request.sortDescriptors);

    beginResetModel();
    m_keys.clear();
    // The keys are taken in fetched order, so fetchObjects must return the records in the order
    // m_order defines.
    for (ManagedObject *object : objects)
        m_keys.push_back(m_order->keyFor(*object));
    m_objects = std::move(objects);
    endResetModel();
    emit countChanged();

    // Fetching again keeps the existing connections; connecting twice would deliver each signal
    // twice.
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
    // The entity is checked before the predicate, whose keys name attributes of the request's
    // entity.
    return m_order && object->entityName() == m_request.entityName && m_request.matches(*object);
}

qsizetype FetchedResultsModel::insertionRow(const FetchOrder::Key &key) const
{
    // Gives the first row whose key sorts after the new one: among ids 1, 3 and 5 with equal
    // parts, id 4 gets row 2.
    const auto position = std::upper_bound(
        m_keys.cbegin(), m_keys.cend(), key,
        [this](const FetchOrder::Key &a, const FetchOrder::Key &b) { return m_order->compare(a, b) < 0; });
    return qsizetype(position - m_keys.cbegin());
}

void FetchedResultsModel::insertRow(ManagedObject *object)
{
    FetchOrder::Key key = m_order->keyFor(*object);
    const qsizetype row = insertionRow(key);
    beginInsertRows({}, int(row), int(row));
    m_objects.insert(row, object);
    m_keys.insert(m_keys.begin() + row, std::move(key));
    endInsertRows();
    emit countChanged();
}

void FetchedResultsModel::removeRow(qsizetype row)
{
    beginRemoveRows({}, int(row), int(row));
    m_objects.removeAt(row);
    m_keys.erase(m_keys.begin() + row);
    endRemoveRows();
    emit countChanged();
}

void FetchedResultsModel::objectInserted(ManagedObject *object)
{
    // A record already listed is skipped, so a record has at most one row.
    if (follows(object) && !m_objects.contains(object))
        insertRow(object);
}

void FetchedResultsModel::objectDeleted(ManagedObject *object)
{
    // Looks the record up by pointer and reads nothing from it.
    const qsizetype row = m_objects.indexOf(object);
    if (row >= 0)
        removeRow(row);
}

void FetchedResultsModel::objectChanged(ManagedObject *object, int attribute)
{
    qsizetype row = m_objects.indexOf(object);
    // A change can bring a record into the predicate or take it out.
    const bool matches = follows(object);
    if (row < 0) {
        if (matches)
            insertRow(object);
        return;
    }
    if (!matches) {
        removeRow(row);
        return;
    }
    // Other attributes cannot alter the key, so the row stays and just dataChanged is sent.
    if (m_order->dependsOn(attribute)) {
        FetchOrder::Key key = m_order->keyFor(*object);
        // The record is taken out before the search, so target counts the other rows alone and its
        // stale key cannot affect the result.
        m_objects.removeAt(row);
        const FetchOrder::Key oldKey = std::move(m_keys[size_t(row)]);
        m_keys.erase(m_keys.begin() + row);
        const qsizetype target = insertionRow(key);
        const bool moves = target != row;
        if (moves) {
            // Put the row back first, so the views hear of one move.
            m_objects.insert(row, object);
            m_keys.insert(m_keys.begin() + row, oldKey);
            // Qt counts the destination before the move. Moving A behind C in A, B, C, D gives
            // target 2 among B, C, D, so 3 is passed; moving D to the front passes 0. Qt refuses a
            // move onto the row's own place, hence the test of moves.
            beginMoveRows({}, int(row), int(row), {}, int(target > row ? target + 1 : target));
            m_objects.removeAt(row);
            m_keys.erase(m_keys.begin() + row);
        }
        // Runs even when the row stays, because its key may have changed without changing its
        // place.
        m_objects.insert(target, object);
        m_keys.insert(m_keys.begin() + target, std::move(key));
        if (moves)
            endMoveRows();
        // dataChanged must name the row where the record now is.
        row = target;
    }
    const QModelIndex changed = index(int(row));
    emit dataChanged(changed, changed, {ObjectRole});
}

void FetchedResultsModel::contextDestroyed()
{
    // The connections end with the context, so a later one has to be connected afresh.
    m_following = false;
    beginResetModel();
    m_objects.clear();
    m_keys.clear();
    endResetModel();
    emit countChanged();
}

QObject *FetchedResultsModel::objectAt(int row) const
{
    // An out-of-range row gives null instead of reaching past the list.
    return row >= 0 && row < m_objects.size() ? m_objects[row] : nullptr;
}

int FetchedResultsModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent counts none.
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
    // Delegates in QML read the record under this name.
    return {{ObjectRole, QByteArrayLiteral("object")}};
}
