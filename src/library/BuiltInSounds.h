#pragma once

#include "library/SoundData.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

// The sounds that ship inside the app package, and the ids of those that were
// shipped once and have been withdrawn. The package's generated sound and icon
// files are named by these ids.
namespace BuiltInSounds {

// The 112 rows in catalogue order. Rows that have no modification time of
// their own are stamped with builtAt, the moment the table is made.
QList<SoundData> preloadedSoundsData(const QDateTime &builtAt);

// The withdrawn ids; none of them occurs in the table.
const QStringList &deletedPreloadedSoundsIDs();

} // namespace BuiltInSounds
