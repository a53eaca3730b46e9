/*
 * Paints the item's rectangle in one colour with the chosen corners rounded. Each setter stores
 * its value, signals the change and asks for a repaint, and paint() then builds the path anew from
 * the current values.
 */
#include "components/RoundedCorner.h"

#include "components/RectCorner.h"

#include <QPainter>

RoundedCorner::RoundedCorner(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void RoundedCorner::setRadius(qreal radius)
{
    // An unchanged value returns early, which saves a repaint and a needless signal to bindings.
    if (radius == m_radius)
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void RoundedCorner::setCorners(int corners)
{
    if (corners == m_corners)
        return;
    m_corners = corners;
    emit cornersChanged();
    update();
}

void RoundedCorner::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void RoundedCorner::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(roundedCornerPath(boundingRect(), m_radius, RectCorners::fromInt(m_corners)), m_color);
}
