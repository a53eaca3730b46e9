#pragma once

#include <QString>

// Lengths in user-perceived characters: an emoji or a letter with a combining
// accent counts as one.
qsizetype characterCount(const QString &text);

// The first `count` characters of `text` (all of it when it is shorter).
QString firstCharacters(const QString &text, qsizetype count);
