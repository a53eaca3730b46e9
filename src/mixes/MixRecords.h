#pragma once

#include "engine/MixerEngine.h"
#include "library/Mix.h"
#include "platform/store/ObjectContext.h"

#include <QHash>
#include <QString>

// What the mix sheets write. Each saves the view context at once; a failed
// save prints the standard error line and leaves the change in the context,
// so the next save (or the write-out at exit) stores it.

// Each selected sound's id to its node's current volume. A sound without an
// id is left out: every such sound would share the one key "".
QHash<QString, float> selectionVolumes(const MixerEngine &engine);

// Saves the current selection as a new mix under the name and links the
// selection to it; the sounds play on.
Mix *createMix(ObjectContext &context, MixerEngine &engine, const QString &name);

// Gives the mix a new name, refreshes the now-playing texts and restarts
// playback in place when it plays (MixerEngine::restartPlayback).
void renameMix(ObjectContext &context, MixerEngine &engine, Mix &mix, const QString &name);

// Deletes the mix; the selection plays on, unlinked only when it came from
// this very record.
void deleteMix(ObjectContext &context, MixerEngine &engine, Mix *mix);
