#pragma once

#include <QColor>
#include <QImage>

// A soft shadow drawn without shader effects, so it shows on every renderer
// (the software one offscreen included): the alpha of `shape` blurred by
// `radius` pixels and filled with `color`. The shape needs a clear margin of
// twice the radius for the blur to fade out inside the image.
QImage shadowImage(const QImage &shape, double radius, const QColor &color);
