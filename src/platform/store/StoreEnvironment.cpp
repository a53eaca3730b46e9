#include "platform/store/StoreEnvironment.h"

StoreEnvironment &StoreEnvironment::current()
{
    static StoreEnvironment environment;
    return environment;
}

StoreEnvironment *StoreEnvironment::create(QQmlEngine *, QJSEngine *)
{
    StoreEnvironment *environment = &current();
    QJSEngine::setObjectOwnership(environment, QJSEngine::CppOwnership);
    return environment;
}

void StoreEnvironment::setManagedObjectContext(ObjectContext *managedObjectContext)
{
    if (m_managedObjectContext == managedObjectContext)
        return;
    m_managedObjectContext = managedObjectContext;
    emit managedObjectContextChanged();
}
