#pragma once

#include "platform/store/EntityDescription.h"

// The data model "LunavendrelDataModel": the entities Sound, Mix and
// SleepTimer, and every schema migration of its store, in order.
const ManagedObjectModel &lunavendrelDataModel();
