#pragma once

#include "platform/store/FetchRequest.h"

#include <QList>

class ManagedObject;
struct EntityDescription;

// Orders records of one entity by the sort descriptors, stably. Descriptors
// that name no attribute of the entity are ignored.
void sortObjects(QList<ManagedObject *> &objects, const EntityDescription &entity,
                 const QList<SortDescriptor> &descriptors);
