#pragma once

#include <QString>

// True when the text can stand as one component of a path and name nothing but
// a file inside its folder: not empty, not "." or "..", and free of "/", "\",
// NUL and the other control characters (C0, DEL and C1). Outside input (a
// sound id, a resource name) goes into a path only when this holds.
bool isPlainFileNameComponent(const QString &text);
