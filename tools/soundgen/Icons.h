#pragma once

#include <QImage>
#include <QString>

// The icon of a built-in sound: its glyph in white on a transparent square,
// which the app tints when it draws the icon.
namespace Icons {

inline constexpr int size = 128;

// Draws the named glyph; a null image when the glyph cannot be loaded.
QImage render(const QString &glyph);

} // namespace Icons
