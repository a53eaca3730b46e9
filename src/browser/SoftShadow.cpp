/*
 * Draws a rounded rectangle's shadow into an image and paints that image until a property or the
 * size changes. The setters and size signals go through invalidate(), which drops the item's
 * image; the next paint() takes one from the shared store or has it drawn. Items with equal keys
 * thus share one blur.
 */
#include "browser/SoftShadow.h"

#include "browser/ShadowImage.h"
#include "browser/SharedImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

namespace {

// Every tile of one size casts the same shadow: it is blurred once and shared.
struct ShadowKey
{
    // Anything that alters the drawn pixels must be a field here and enter qHash, or items that
    // look different would be given one another's shadow.
    QSize pixels;
    double cornerRadius;
    double blurRadius;
    QRgb color;
    qreal scale;
    bool operator==(const ShadowKey &) const = default;
};

size_t qHash(const ShadowKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.pixels.width(), key.pixels.height(), key.cornerRadius, key.blurRadius, key.color,
                      key.scale);
}

SharedImages<ShadowKey> &shadows()
{
    // A handful of tile sizes exist.
    static SharedImages<ShadowKey> images(32);
    return images;
}

} // namespace

SoftShadow::SoftShadow(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &QQuickItem::widthChanged, this, &SoftShadow::invalidate);
    connect(this, &QQuickItem::heightChanged, this, &SoftShadow::invalidate);
}

void SoftShadow::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit changed();
    invalidate();
}

void SoftShadow::setCornerRadius(double radius)
{
    if (radius == m_cornerRadius)
        return;
    m_cornerRadius = radius;
    emit changed();
    invalidate();
}

void SoftShadow::setBlurRadius(double radius)
{
    if (radius == m_blurRadius)
        return;
    m_blurRadius = radius;
    emit changed();
    invalidate();
}

double SoftShadow::margin() const
{
    return shadowReach(m_blurRadius);
}

void SoftShadow::invalidate()
{
    m_shadow = QImage();
    update();
}

void SoftShadow::paint(QPainter *painter)
{
    if (m_color.alpha() == 0 || width() <= 0 || height() <= 0)
        return;
    const qreal scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // An item of 100 x 60 units at scale 2 gets an image of 200 x 120 pixels.
    if (m_shadow.isNull()) {
        const QSize pixels = (size() * scale).toSize();
        const ShadowKey key{pixels, m_cornerRadius, m_blurRadius, m_color.rgba(), scale};
        // The drawing runs while the store's lock is held, so it must not ask shadows() for an
        // image itself: the mutex is not recursive.
        m_shadow = shadows().image(key, [&] {
            QImage shape(pixels, QImage::Format_ARGB32_Premultiplied);
            shape.fill(Qt::transparent);
            QPainter shapePainter(&shape);
            shapePainter.setRenderHint(QPainter::Antialiasing);
            shapePainter.scale(scale, scale);
            QPainterPath path;
            // Shrinking by the margin gives back the rectangle being shaded and leaves the blur
            // its clear border.
            path.addRoundedRect(QRectF(QPointF(), size()).adjusted(margin(), margin(), -margin(), -margin()),
                                m_cornerRadius, m_cornerRadius);
            // Black serves as any opaque colour would: shadowImage reads the alpha alone.
            shapePainter.fillPath(path, Qt::black);
            shapePainter.end();
            // The blur counts pixels, so the radius is scaled as the shape was.
            QImage shadow = shadowImage(shape, m_blurRadius * scale, m_color);
            shadow.setDevicePixelRatio(scale);
            return shadow;
        });
    }
    painter->drawImage(QPointF(), m_shadow);
}
