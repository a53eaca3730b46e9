#pragma once

#include "platform/store/EntityDescription.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class ObjectContext;
class PersistentStore;

// The store of one data model with its view context. Created and used on the
// main thread; it outlives every context it hands out.
class PersistentContainer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ObjectContext *viewContext READ viewContext CONSTANT)

public:
    // The store file is storeFile, or DataLocations::storeFile() when empty.
    PersistentContainer(const QString &name, const ManagedObjectModel &model, const QString &storeFile = {},
                        QObject *parent = nullptr);
    ~PersistentContainer() override;

    QString name() const { return m_name; }
    QString storeFile() const;

    // Loads the store file, then calls the completion with the empty text or
    // the reason it failed. After a failure the app goes on: fetches and saves
    // fail with that reason, and the file is left as it was.
    void loadPersistentStores(const std::function<void(const QString &error)> &completion);

    ObjectContext *viewContext() const { return m_viewContext.get(); }

private:
    QString m_name;
    std::shared_ptr<PersistentStore> m_store;
    std::unique_ptr<ObjectContext> m_viewContext;
};
