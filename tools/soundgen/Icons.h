#pragma once

#include "library/SoundData.h"

#include <QImage>
#include <QString>

// The icon of a built-in sound: a white glyph on a transparent square.
namespace Icons {

inline constexpr int size = 128;

// The glyph that fits the row: one named by a word of its name when there is
// one, else the glyph of its main category.
QString glyphFor(const SoundData &row);

// Draws the glyph; a null image when the glyph cannot be loaded.
QImage render(const QString &glyph);

} // namespace Icons
