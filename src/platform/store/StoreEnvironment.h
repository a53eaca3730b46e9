#pragma once

#include "platform/AppSingleton.h"
#include "platform/store/ObjectContext.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The one ObjectContext of the process, the store's view context, for every screen:
// `StoreEnvironment.managedObjectContext`. The app sets it before it loads the window; the
// screen test environment sets its own and takes it back when it goes, so a
// screen follows whichever is set now. Shared views do not use it: they take
// their data as properties.
class StoreEnvironment : public QObject, public AppSingleton<StoreEnvironment>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ObjectContext *managedObjectContext READ managedObjectContext NOTIFY managedObjectContextChanged)

public:
    ObjectContext *managedObjectContext() const { return m_managedObjectContext; }
    void setManagedObjectContext(ObjectContext *managedObjectContext);

signals:
    void managedObjectContextChanged();

private:
    friend class AppSingleton<StoreEnvironment>;
    explicit StoreEnvironment(QObject *parent)
        : QObject(parent)
    {
    }

    QPointer<ObjectContext> m_managedObjectContext;
};
