#pragma once

#include <QString>

// Which glyph of glyphs/ each built-in sound's icon shows.
namespace SoundGlyphs {

// The glyph of the built-in sound with this id; empty for any other id.
QString glyphFor(const QString &soundId);

} // namespace SoundGlyphs
