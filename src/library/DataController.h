#pragma once

#include "platform/store/PersistentContainer.h"

#include <QObject>

// Owns the app's store for the whole run: the persistent container of the
// model "LunavendrelDataModel" at DataLocations::storeFile(), loaded at
// construction. A store that fails to load is left on disk as it is; the app
// goes on and fetches and saves report the failure.
class DataController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PersistentContainer *container READ container CONSTANT)

public:
    explicit DataController(QObject *parent = nullptr);

    PersistentContainer *container() const { return m_container; }

private:
    PersistentContainer *m_container;
};
