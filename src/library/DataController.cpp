/*
 * Creates the container as a child object, which Qt deletes with its parent, and loads it.
 */
#include "library/DataController.h"

#include "library/DataModel.h"

DataController::DataController(QObject *parent)
    : QObject(parent)
    , m_container(new PersistentContainer(lunavendrelDataModel().name, lunavendrelDataModel(), {}, this))
{
    m_container->loadPersistentStores([](const QString &) {});
}
