/*
 * Turns a shape into its shadow in three steps: the alpha is copied into a float buffer, blurred
 * there by repeated box passes, and written back as the given colour. Working in floats keeps the
 * passes from adding up rounding errors of 8-bit alpha.
 */
#include "browser/ShadowImage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One running-sum box blur of width 2 * box + 1 along rows (or columns).
void boxBlur(std::vector<float> &alpha, int width, int height, int box, bool alongRows)
{
    const int length = alongRows ? width : height;
    const int lines = alongRows ? height : width;
    // The results overwrite the buffer, so the sums read from this copy; otherwise later pixels
    // would average values already blurred.
    std::vector<float> line(static_cast<size_t>(length));
    for (int l = 0; l < lines; ++l) {
        auto at
            = [&](int i) -> float & { return alongRows ? alpha[size_t(l * width + i)] : alpha[size_t(i * width + l)]; };
        for (int i = 0; i < length; ++i)
            line[size_t(i)] = at(i);
        float sum = 0;
        // The window around pixel 0; positions outside the image count as clear, so a shape
        // touching the border fades there.
        for (int i = -box; i <= box; ++i)
            sum += (i >= 0 && i < length) ? line[size_t(i)] : 0.0f;
        for (int i = 0; i < length; ++i) {
            at(i) = sum / float(2 * box + 1);
            const int leaving = i - box;
            const int entering = i + box + 1;
            // Slides the window one step: with box 1, going from pixel 0 to 1 adds pixel 2 and
            // drops position -1, which counts 0.
            sum += (entering < length ? line[size_t(entering)] : 0.0f) - (leaving >= 0 ? line[size_t(leaving)] : 0.0f);
        }
    }
}

} // namespace

QImage shadowImage(const QImage &shape, double radius, const QColor &color)
{
    const QImage source = shape.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = source.width();
    const int height = source.height();
    std::vector<float> alpha(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < width; ++x)
            alpha[size_t(y * width + x)] = float(qAlpha(row[x])) / 255.0f;
    }
    // Three box passes come close to a Gaussian whose deviation is half the
    // radius, the reach a shadow's radius usually names.
    const int box = std::max(1, int(std::lround(radius / 2.0)));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(alpha, width, height, box, true);
        boxBlur(alpha, width, height, box, false);
    }
    QImage shadow(width, height, QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(shape.devicePixelRatio());
    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The running sum can drift a little past 0 or 1 through float rounding, hence the
            // clamp.
            const float a = std::clamp(alpha[size_t(y * width + x)], 0.0f, 1.0f) * float(color.alphaF());
            row[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), int(std::lround(a * 255.0f))));
        }
    }
    return shadow;
}
