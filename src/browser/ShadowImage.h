#pragma once

#include <QColor>
#include <QImage>

// A soft shadow drawn without shader effects, so it shows on every renderer
// (the software one offscreen included): the alpha of `shape` blurred by
// `radius` pixels and filled with `color`. The shape needs a clear margin of
// shadowReach(radius) for the blur to fade out inside the image; beyond it
// the shadow is wholly clear.
QImage shadowImage(const QImage &shape, double radius, const QColor &color);

// How far the blur of `radius` spreads a shape's edge, in pixels.
int shadowReach(double radius);
