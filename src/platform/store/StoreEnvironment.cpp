/*
 * Swaps the current context, announcing it only when the pointer differs from the held one.
 */
#include "platform/store/StoreEnvironment.h"

void StoreEnvironment::setManagedObjectContext(ObjectContext *managedObjectContext)
{
    if (m_managedObjectContext == managedObjectContext)
        return;
    m_managedObjectContext = managedObjectContext;
    emit managedObjectContextChanged();
}
