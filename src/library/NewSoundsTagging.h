#pragma once

#include <QList>

class Sound;

// The "new" tagging of the catalogue, given every sound of a context: each
// "new" tag in any letter case is dropped, then the ten newest sounds (by
// creation date, an unset date counting as 1970; equal dates keep the list's
// order) whose tags are set get one "new" at the end. Sounds with unset tags
// stay unset. Runs on the sounds' context queue; saves nothing.
void tagNewestSounds(const QList<Sound *> &sounds);
