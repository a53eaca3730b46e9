/*
 * Paints a named SVG resource in a single colour. setName() loads the artwork and setColor()
 * stores the tint; both schedule a repaint, and paint() renders into an off-screen layer, tints
 * that and copies it to the item. A name that fails to load leaves the renderer invalid, and the
 * item stays empty.
 */
#include "components/AssetImage.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>

AssetImage::AssetImage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void AssetImage::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    m_renderer.load(QStringLiteral(":/Lunavendrel/Components/images/%1.svg").arg(name));
    emit nameChanged();
    update();
}

void AssetImage::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void AssetImage::paint(QPainter *painter)
{
    if (!m_renderer.isValid() || width() <= 0 || height() <= 0)
        return;
    QSizeF fitted = m_renderer.viewBoxF().size();
    fitted.scale(size(), Qt::KeepAspectRatio);
    // The artwork is centred: a 24 by 12 view box in a 48 by 48 item becomes 48 by 24, placed at
    // (0, 12).
    const QRectF target((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(),
                        fitted.height());

    // The artwork is drawn into its own layer and recoloured there, so the
    // tint covers exactly its strokes and fills.
    const qreal scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // The layer is sized in device pixels to stay sharp: 24 units at a ratio of 2 give 48 pixels.
    QImage layer((size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(scale);
    layer.fill(Qt::transparent);
    QPainter layerPainter(&layer);
    layerPainter.setRenderHint(QPainter::Antialiasing);
    m_renderer.render(&layerPainter, target);
    // SourceIn keeps the layer's alpha and replaces its colour, so smoothed edges stay smooth.
    layerPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    layerPainter.fillRect(QRectF(QPointF(), size()), m_color);
    layerPainter.end();
    painter->drawImage(QPointF(), layer);
}
