/*
 * Ties one store file to the main-thread context that works on it: construction builds both
 * without opening the file, loadPersistentStores opens it and passes any failure to the context
 * and the caller, and destruction takes both down.
 */
#include "platform/store/PersistentContainer.h"

#include "platform/files/DataLocations.h"
#include "platform/store/ContextQueue.h"
#include "platform/store/ObjectContext.h"
#include "platform/store/PersistentStore.h"

#include <QJSEngine>

PersistentContainer::PersistentContainer(const QString &name, const ManagedObjectModel &model, const QString &storeFile,
                                         QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_store(std::make_shared<PersistentStore>(model, storeFile.isEmpty() ? DataLocations::storeFile() : storeFile))
    , m_viewContext(new ObjectContext(model, m_store, ContextQueue::main(), nullptr))
{
    // The container owns its view context; the screens only borrow it.
    QJSEngine::setObjectOwnership(m_viewContext.get(), QJSEngine::CppOwnership);
}

PersistentContainer::~PersistentContainer()
{
    // The context goes first, while the store it shares is still open. The explicit close then
    // shuts the file even if another holder keeps the store object alive.
    m_viewContext.reset();
    m_store->close();
}

QString PersistentContainer::storeFile() const
{
    return m_store->fileName();
}

void PersistentContainer::loadPersistentStores(const std::function<void(const QString &error)> &completion)
{
    QString error;
    m_store->load(&error);
    m_viewContext->setStoreError(error);
    if (completion)
        completion(error);
}
