#include "browser/SoftShadow.h"

#include "browser/ShadowImage.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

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
    if (m_shadow.isNull()) {
        QImage shape((size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        shape.fill(Qt::transparent);
        QPainter shapePainter(&shape);
        shapePainter.setRenderHint(QPainter::Antialiasing);
        shapePainter.scale(scale, scale);
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(), size()).adjusted(margin(), margin(), -margin(), -margin()),
                            m_cornerRadius, m_cornerRadius);
        shapePainter.fillPath(path, Qt::black);
        shapePainter.end();
        m_shadow = shadowImage(shape, m_blurRadius * scale, m_color);
        m_shadow.setDevicePixelRatio(scale);
    }
    painter->drawImage(QPointF(), m_shadow);
}
