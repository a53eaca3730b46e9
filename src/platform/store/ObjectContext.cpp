/*
 * Holds one queue's view of the stored records and moves changes between a child context, its
 * parent and the store. Records are looked up in m_registered by entity and id, so one already
 * made is reused, while m_inserted, m_updated and m_deleted list what the next save carries. A
 * save turns those lists into rows, hands them to the parent on the main queue or writes them to
 * the store, and settles the records' states only after that succeeded. A child's saved changes
 * are therefore still pending in the parent, and reach the store when the parent saves.
 */
#include "platform/store/ObjectContext.h"

#include "platform/LogCategories.h"
#include "platform/store/ContextQueue.h"
#include "platform/store/FetchOrder.h"
#include "platform/store/PersistentStore.h"

#include <QJSEngine>

#include <algorithm>
#include <utility>

namespace {

const QString parentGone = QStringLiteral("The parent context no longer exists.");

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

// Being a child is recorded apart from m_parent, which is tested for null later: a child that has
// lost its parent must fail with parentGone and not fall through to writing to the store itself.
ObjectContext::ObjectContext(const ManagedObjectModel &model, std::shared_ptr<PersistentStore> store,
                             std::shared_ptr<ContextQueue> queue, ObjectContext *parent)
    : m_model(model)
    , m_store(std::move(store))
    , m_queue(std::move(queue))
    , m_isChild(parent != nullptr)
    , m_parent(parent)
{
}

ObjectContext::~ObjectContext()
{
    // No block of this context may run while its records go.
    m_queue->stop();
}

std::shared_ptr<ObjectContext> ObjectContext::newChildContext()
{
    // Children reach their parent through ContextQueue::main(), so a child, which has a private
    // queue, cannot be a parent itself.
    if (m_isChild) {
        qCWarning(lcStore, "Only the view context has child contexts.");
        return nullptr;
    }
    return std::shared_ptr<ObjectContext>(new ObjectContext(m_model, m_store, ContextQueue::newPrivateQueue(), this));
}

bool ObjectContext::checkQueue(const char *operation) const
{
    if (m_queue->isCurrent())
        return true;
    qCWarning(lcStore, "ObjectContext::%s called outside the context's queue; use perform or performAndWait.",
              operation);
    return false;
}

ManagedObject *ObjectContext::makeObject(const StoredRow &row, ManagedObject::State state)
{
    // Every record, however it comes to be (an insert, a fetch, a relationship
    // faulted in, a merge from a child), is made here and owned by this
    // context from its first moment: QML borrows it and its collector never
    // deletes it, also when a Q_INVOKABLE hands it out without a parent.
    ManagedObject *object = row.entity->makeObject(*row.entity);
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    object->m_context = this;
    object->m_id = row.id;
    object->m_state = state;
    // A row without values is a new insert: the object keeps the defaults its constructor filled
    // in.
    if (!row.values.isEmpty())
        object->m_values = row.values;
    // m_objects owns the record, while m_registered only finds it. A record can leave the second
    // well before the first, as deleted ones do.
    m_objects.emplace_back(object);
    m_registered[row.entity].insert(row.id, object);
    return object;
}

ManagedObject *ObjectContext::registered(const EntityDescription &entity, qint64 id) const
{
    const auto entityObjects = m_registered.constFind(&entity);
    if (entityObjects == m_registered.cend())
        return nullptr;
    return entityObjects->value(id, nullptr);
}

ManagedObject *ObjectContext::insertObject(const EntityDescription &entity)
{
    checkQueue("insertObject");
    // The id is allocated at the insert, not at the save, so a child's new record keeps the same
    // id when it is merged into the parent.
    ManagedObject *object
        = makeObject(StoredRow{&entity, m_store->allocateID(entity), {}}, ManagedObject::State::Inserted);
    m_inserted.append(object);
    emit objectInserted(object);
    return object;
}

void ObjectContext::deleteObject(ManagedObject *object)
{
    checkQueue("deleteObject");
    // This test comes before the one on the context: a Gone record has no context any more, and
    // deleting it again would otherwise give the warning below.
    if (object && !object->isValid())
        return;
    if (!object || object->m_context != this) {
        qCWarning(lcStore, "ObjectContext::deleteObject: the record belongs to another context.");
        return;
    }
    switch (object->m_state) {
    case ManagedObject::State::Deleted:
    case ManagedObject::State::Gone:
        return;
    // No save has carried this record yet, so there is no delete to record: it leaves the lists
    // and becomes invalid at once. Listeners of objectDeleted then receive an object that already
    // reads as its defaults.
    case ManagedObject::State::Inserted:
        m_inserted.removeOne(object);
        m_registered[&object->entity()].remove(object->m_id);
        object->becomeGone();
        emit objectDeleted(object);
        releaseLater(object);
        return;
    case ManagedObject::State::Updated:
        // Taken off the updated list, so that the next save carries the record once, as a delete.
        m_updated.removeOne(object);
        Q_FALLTHROUGH();
    case ManagedObject::State::Clean:
        // The record stays registered until the save, which lets fetches recognize its row and
        // leave it out.
        object->m_state = ManagedObject::State::Deleted;
        m_deleted.append(object);
        break;
    }
    emit objectDeleted(object);
}

void ObjectContext::releaseLater(ManagedObject *object)
{
    // A child's records live as long as the child, which is short; the code
    // of its blocks may still hold the ones it deleted.
    if (m_isChild)
        return;
    // Queued, so every view has heard of the delete before the record goes.
    QMetaObject::invokeMethod(
        this,
        [this, object] {
            // Searched for again because the list may have changed since the call was queued; a
            // second request for the same record finds nothing. As the call is bound to this
            // context, it does not run once the context is destroyed.
            const auto found
                = std::find_if(m_objects.begin(), m_objects.end(),
                               [object](const std::unique_ptr<ManagedObject> &held) { return held.get() == object; });
            if (found == m_objects.end())
                return;
            // Released before the erase, which would otherwise delete an object that script values
            // may still refer to.
            ManagedObject *released = found->release();
            m_objects.erase(found);
            // A record that scripts have seen goes to their engine, which
            // deletes it once no script value refers to it any more; one
            // that none has seen has no holder left.
            if (qjsEngine(released))
                QJSEngine::setObjectOwnership(released, QJSEngine::JavaScriptOwnership);
            else
                delete released;
        },
        Qt::QueuedConnection);
}

void ObjectContext::objectDidChange(ManagedObject *object, int attribute)
{
    // One bit per attribute: a change of attribute 3 sets the mask 8. Indexes must stay below 64
    // to fit.
    object->m_changedAttributes |= quint64(1) << attribute;
    // Only a clean record joins the updated list, so repeated changes list it once, and an
    // inserted one stays an insert, which is saved whole.
    if (object->m_state == ManagedObject::State::Clean) {
        object->m_state = ManagedObject::State::Updated;
        m_updated.append(object);
    }
    // Listeners were told of the delete already, so later changes to a deleted record are not
    // announced.
    if (object->m_state != ManagedObject::State::Gone && object->m_state != ManagedObject::State::Deleted)
        emit objectChanged(object, attribute);
}

// Gives a child the records as this context sees them, unsaved changes included, without making
// objects for them. If the store holds 1, 2 and 3, while here 2 is deleted, 3 is changed and 4 is
// inserted, the result is 1 as stored, 3 with its new values, and 4.
std::optional<QList<StoredRow>> ObjectContext::visibleRows(const EntityDescription &entity, QString *error)
{
    const auto notRegistered = [this, &entity](qint64 id) { return registered(entity, id) == nullptr; };
    std::optional<QList<StoredRow>> rows = m_store->fetchRows(entity, notRegistered, error);
    if (!rows)
        return rows;
    QList<StoredRow> visible;
    visible.reserve(rows->size());
    for (StoredRow &row : *rows) {
        if (ManagedObject *object = registered(entity, row.id)) {
            if (object->isDeleted())
                continue;
            row.values = object->m_values;
        }
        visible.append(std::move(row));
    }
    for (const ManagedObject *object : std::as_const(m_inserted)) {
        if (&object->entity() == &entity)
            visible.append(StoredRow{&entity, object->m_id, object->m_values});
    }
    return visible;
}

QList<ManagedObject *> ObjectContext::fetchObjects(const FetchRequest &request, QString *error)
{
    checkQueue("fetch");
    const EntityDescription *entity = m_model.entity(request.entityName);
    if (!entity) {
        setError(error, QStringLiteral("The model has no entity named “%1”.").arg(request.entityName));
        return {};
    }
    // Checked up front, so that a misspelt attribute gives an error and not just an empty list.
    for (const AttributeEquals &condition : request.predicate) {
        if (entity->attributeIndex(condition.key) < 0) {
            setError(
                error,
                QStringLiteral("The entity “%1” has no attribute named “%2”.").arg(request.entityName, condition.key));
            return {};
        }
    }

    std::optional<QList<StoredRow>> rows;
    if (m_isChild) {
        QString parentError;
        // The parent's records may be touched only on the main queue. What comes back are rows of
        // values, from which this context makes its own objects.
        ContextQueue::main()->runAndWait([&] {
            if (!m_parent)
                parentError = parentGone;
            else
                rows = m_parent->visibleRows(*entity, &parentError);
        });
        if (!rows)
            setError(error, parentError);
    } else {
        const auto notRegistered = [this, entity](qint64 id) { return registered(*entity, id) == nullptr; };
        rows = m_store->fetchRows(*entity, notRegistered, error);
    }
    if (!rows)
        return {};

    QList<ManagedObject *> objects;
    objects.reserve(rows->size());
    for (const StoredRow &row : std::as_const(*rows)) {
        // A record made earlier keeps its own values, unsaved changes included, and the row's are
        // ignored. Inserted ones are left to the loop below, which adds each of them once.
        if (ManagedObject *object = registered(*entity, row.id)) {
            if (!object->isDeleted() && !object->isInserted())
                objects.append(object);
            continue;
        }
        objects.append(makeObject(row, ManagedObject::State::Clean));
    }
    for (ManagedObject *object : std::as_const(m_inserted)) {
        if (&object->entity() == entity)
            objects.append(object);
    }
    // The predicate is tested on the records and not by the store, so unsaved values decide: a
    // record just changed to match is found, and one changed away is dropped.
    objects.removeIf([&request](const ManagedObject *object) { return !request.matches(*object); });
    FetchOrder(*entity, request.sortDescriptors).sort(objects);
    return objects;
}

bool ObjectContext::hasChanges() const
{
    return !m_inserted.isEmpty() || !m_updated.isEmpty() || !m_deleted.isEmpty();
}

// Copies values out of the records, so the result can be used on another queue. Updates also carry
// their change bits, while deletes need only entity and id.
ObjectChanges ObjectContext::pendingChanges() const
{
    ObjectChanges changes;
    changes.inserted.reserve(m_inserted.size());
    for (const ManagedObject *object : m_inserted)
        changes.inserted.append(StoredRow{&object->entity(), object->m_id, object->m_values});
    for (const ManagedObject *object : m_updated)
        changes.updated.append(
            {StoredRow{&object->entity(), object->m_id, object->m_values}, object->m_changedAttributes});
    for (const ManagedObject *object : m_deleted)
        changes.deleted.append(StoredRow{&object->entity(), object->m_id, {}});
    return changes;
}

void ObjectContext::forgetSavedChanges()
{
    for (ManagedObject *object : std::as_const(m_inserted)) {
        object->m_state = ManagedObject::State::Clean;
        object->m_changedAttributes = 0;
    }
    for (ManagedObject *object : std::as_const(m_updated)) {
        object->m_state = ManagedObject::State::Clean;
        object->m_changedAttributes = 0;
    }
    // Becoming invalid tells the views, whose handlers may use the context:
    // its lists are settled first.
    const QList<ManagedObject *> deleted = std::exchange(m_deleted, {});
    m_inserted.clear();
    m_updated.clear();
    for (ManagedObject *object : deleted) {
        // Unregistered first, so that handlers run by becomeGone cannot be given this record by a
        // lookup.
        m_registered[&object->entity()].remove(object->m_id);
        object->becomeGone();
        releaseLater(object);
    }
}

ManagedObject *ObjectContext::insert(const QString &entityName)
{
    const EntityDescription *entity = m_model.entity(entityName);
    if (!entity) {
        qCWarning(lcStore, "ObjectContext::insert: the model has no entity named “%s”.", qUtf8Printable(entityName));
        return nullptr;
    }
    return insertObject(*entity);
}

void ObjectContext::setSaveError(const QString &error)
{
    if (m_saveError == error)
        return;
    m_saveError = error;
    emit saveErrorChanged();
}

void ObjectContext::setStoreError(const QString &error)
{
    if (m_storeError == error)
        return;
    m_storeError = error;
    emit storeErrorChanged();
}

bool ObjectContext::save(QString *error)
{
    QString failure;
    const bool saved = saveChanges(&failure);
    // A successful save clears the previous error, and a failure that came without a text gets a
    // general one, so a failed save always leaves a message.
    setSaveError(saved ? QString() : failure.isEmpty() ? QStringLiteral("The changes could not be saved.") : failure);
    if (saved)
        return true;
    if (error)
        *error = m_saveError;
    // Emitted at each failure, even when the text is the same as last time and saveErrorChanged
    // stays silent.
    emit saveFailed(m_saveError);
    return false;
}

bool ObjectContext::saveChanges(QString *error)
{
    checkQueue("save");
    // With nothing pending the save succeeds without emitting didSave.
    if (!hasChanges())
        return true;
    // Taken here, on this context's side, before the main queue is involved: the parent works on
    // copied rows and never on this context's records.
    const ObjectChanges changes = pendingChanges();
    if (m_isChild) {
        bool applied = false;
        ContextQueue::main()->runAndWait([&] {
            if (!m_parent)
                return;
            m_parent->applyChildChanges(changes);
            applied = true;
        });
        if (!applied) {
            setError(error, parentGone);
            // Failing here, or in the write below, leaves the three lists untouched, so the
            // changes stay pending and a later save can carry them.
            return false;
        }
    } else if (!m_store->write(changes, error)) {
        return false;
    }
    // Settled before didSave, so its handlers find a context without the saved changes.
    forgetSavedChanges();
    emit didSave();
    return true;
}

// A child may change or delete a record for which this context never made an object, since
// visibleRows hands out only rows. Such a record is made from the store here; the result is null
// when the store gives no row.
ManagedObject *ObjectContext::existingObject(const EntityDescription &entity, qint64 id)
{
    if (ManagedObject *object = registered(entity, id))
        return object;
    QString error;
    const std::optional<StoredRow> row = m_store->fetchRow(entity, id, &error);
    if (!row)
        return nullptr;
    return makeObject(*row, ManagedObject::State::Clean);
}

void ObjectContext::applyChildChanges(const ObjectChanges &changes)
{
    for (const StoredRow &row : changes.inserted) {
        if (registered(*row.entity, row.id))
            continue;
        ManagedObject *object = makeObject(row, ManagedObject::State::Inserted);
        // Every bit is set, because all values of a new record are new to the store.
        object->m_changedAttributes = ~quint64(0);
        m_inserted.append(object);
        emit objectInserted(object);
    }
    // A change or delete of a record that this context has deleted meanwhile
    // has nothing left to act on.
    for (const ObjectChanges::Update &update : changes.updated) {
        ManagedObject *object = existingObject(*update.row.entity, update.row.id);
        if (!object || object->isDeleted())
            continue;
        for (qsizetype attribute = 0; attribute < update.row.values.size(); ++attribute) {
            // Only attributes the child changed are taken over: with bits 5 (binary 101),
            // attributes 0 and 2 are written and 1 keeps this context's value, even if the child
            // held an older one. The ordinary setter marks the record as updated and notifies the
            // views.
            if (update.changedAttributes & (quint64(1) << attribute))
                object->setPrimitiveValue(int(attribute), update.row.values[attribute]);
        }
    }
    for (const StoredRow &row : changes.deleted) {
        if (ManagedObject *object = existingObject(*row.entity, row.id))
            deleteObject(object);
    }
}

void ObjectContext::perform(std::function<void()> block)
{
    // The queue takes over the block, so whatever it captures must still be valid when it runs.
    m_queue->post(std::move(block));
}

void ObjectContext::performAndWait(const std::function<void()> &block)
{
    // The block is finished when this returns, so it may capture the caller's locals by reference
    // and leave results in them.
    m_queue->runAndWait(block);
}
