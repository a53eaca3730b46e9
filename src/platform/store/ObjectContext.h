#pragma once

#include "platform/store/EntityDescription.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObject.h"
#include "platform/store/StoredRow.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

class ContextQueue;
class PersistentStore;

// A scratch pad of records over the store: records are inserted, changed,
// deleted and fetched in a context, and saving hands the changes on.
//
// Threading contract:
// - The view context belongs to the main thread (the QCoreApplication's). It
//   and every record it hands out are used on the main thread only. Its save
//   writes every change to the store file in one SQLite transaction.
// - A child context (newChildContext) has a private queue with a thread of its
//   own. Use it and its records only inside blocks run by perform or
//   performAndWait. Its fetches see the view context's current state, saved
//   or not; its save hands its changes to the view context, which holds them
//   unsaved until its own save. Both fetch and save of a child briefly run on
//   the main thread, so they need the main thread's event loop running (or the
//   main thread waiting in a child's performAndWait, which keeps serving them).
// - A thread that may wait for the main thread (every user of a child context
//   does) is a thread of our own, never one of Qt's global pool: Qt's drawing
//   runs parts of its work there while the main thread waits for them, so a
//   pool thread waiting for the main thread deadlocks both (at once on one
//   CPU, where the pool has one thread).
// - Records never pass between contexts; a record's context is context().
// - perform schedules the block on the context's queue and returns at once;
//   performAndWait runs it there and returns when it is done (at once when
//   called on the queue itself).
//
// A fetch returns one object per record: the same record fetched twice, or
// fetched after it was inserted, is the same object. A fetch sees the
// context's unsaved inserts and changes, and not its unsaved deletes.
//
// The signals are emitted on the context's queue.
class ObjectContext : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A context is made by its container.")
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)
    Q_PROPERTY(QString storeError READ storeError NOTIFY storeErrorChanged)

public:
    ~ObjectContext() override;

    bool isViewContext() const { return !m_isChild; }
    const ManagedObjectModel &model() const { return m_model; }

    // A new private-queue context whose parent is this view context.
    std::shared_ptr<ObjectContext> newChildContext();

    // Inserts a new record of the entity; its attributes hold their defaults.
    template<class T>
    T *insertNew()
    {
        return static_cast<T *>(insertObject(T::entityDescription()));
    }
    ManagedObject *insertObject(const EntityDescription &entity);
    // The same by the entity's name: none, with a warning, when the model has
    // no such entity. Invokable so a Quick test makes the records it needs.
    Q_INVOKABLE ManagedObject *insert(const QString &entityName);

    // Marks a record of this context as deleted; saving removes it. Invokable
    // so a Quick test takes away what it made.
    Q_INVOKABLE void deleteObject(ManagedObject *object);

    // The records of the request's entity. On failure returns an empty list
    // and sets the error.
    QList<ManagedObject *> fetchObjects(const FetchRequest &request, QString *error = nullptr);
    template<class T>
    QList<T *> fetch(const FetchRequest &request, QString *error = nullptr)
    {
        QList<T *> records;
        if (request.entityName != T::entityDescription().name) {
            if (error)
                *error = QStringLiteral("A fetch of %1 cannot return %2 records.")
                             .arg(request.entityName, T::entityDescription().name);
            return records;
        }
        const QList<ManagedObject *> objects = fetchObjects(request, error);
        records.reserve(objects.size());
        for (ManagedObject *object : objects)
            records.append(static_cast<T *>(object));
        return records;
    }

    // Whether the context holds inserts, changes or deletes not yet saved.
    bool hasChanges() const;

    // Saves the context's changes: the view context into the store file, a
    // child into the view context. On failure the changes stay in the context
    // and the error is set; saveError holds it until the next save succeeds.
    Q_INVOKABLE bool save(QString *error = nullptr);
    QString saveError() const { return m_saveError; }
    // Why the store file could not be opened; empty while it is open.
    QString storeError() const { return m_storeError; }

    void perform(std::function<void()> block);
    void performAndWait(const std::function<void()> &block);

signals:
    void objectInserted(ManagedObject *object);
    // The object was deleted (also when its delete arrives from a child).
    void objectDeleted(ManagedObject *object);
    void objectChanged(ManagedObject *object, int attribute);
    void didSave();
    // Each failed save, with the failure's description; the changes stay in
    // the context for the next save. The window tells the user of the view
    // context's.
    void saveFailed(const QString &description);
    void saveErrorChanged();
    void storeErrorChanged();

private:
    friend class ManagedObject;
    friend class PersistentContainer;

    ObjectContext(const ManagedObjectModel &model, std::shared_ptr<PersistentStore> store,
                  std::shared_ptr<ContextQueue> queue, ObjectContext *parent);

    void objectDidChange(ManagedObject *object, int attribute);
    // Lets a record that became invalid go, once the views have dropped it.
    void releaseLater(ManagedObject *object);
    bool checkQueue(const char *operation) const;
    void setSaveError(const QString &error);
    void setStoreError(const QString &error);
    bool saveChanges(QString *error);
    ManagedObject *makeObject(const StoredRow &row, ManagedObject::State state);
    ManagedObject *registered(const EntityDescription &entity, qint64 id) const;
    std::optional<QList<StoredRow>> visibleRows(const EntityDescription &entity, QString *error);
    ManagedObject *existingObject(const EntityDescription &entity, qint64 id);
    ObjectChanges pendingChanges() const;
    void applyChildChanges(const ObjectChanges &changes);
    void forgetSavedChanges();

    const ManagedObjectModel &m_model;
    std::shared_ptr<PersistentStore> m_store;
    std::shared_ptr<ContextQueue> m_queue;
    const bool m_isChild;
    QPointer<ObjectContext> m_parent; // read on the main thread only

    std::vector<std::unique_ptr<ManagedObject>> m_objects;
    QHash<const EntityDescription *, QHash<qint64, ManagedObject *>> m_registered;
    QList<ManagedObject *> m_inserted;
    QList<ManagedObject *> m_updated;
    QList<ManagedObject *> m_deleted;
    QString m_saveError;
    QString m_storeError;
};
