/*
 * Combines corner sets and builds the outline that rounds the chosen corners. QML passes its sets
 * as plain integers, which are turned into flags, joined by the same union and returned as an
 * integer.
 */
#include "components/RectCorner.h"

#include <algorithm>

RectCorners unionOf(const QList<RectCorners> &sets)
{
    RectCorners result;
    for (const RectCorners set : sets)
        result |= set;
    return result;
}

QPainterPath roundedCornerPath(const QRectF &rect, qreal radius, RectCorners corners)
{
    // Half the shorter side is the limit at which two arcs on one side just meet: a 100 by 40
    // rectangle asked for 30 gets 20.
    const qreal r = std::clamp(radius, qreal(0), std::min(rect.width(), rect.height()) / 2);
    const auto rounded = [&](RectCorner corner) { return corners.testFlag(corner) ? r : qreal(0); };
    const qreal topLeft = rounded(RectCorner::topLeft);
    const qreal topRight = rounded(RectCorner::topRight);
    const qreal bottomRight = rounded(RectCorner::bottomRight);
    const qreal bottomLeft = rounded(RectCorner::bottomLeft);

    QPainterPath path;
    path.moveTo(rect.left() + topLeft, rect.top());
    path.lineTo(rect.right() - topRight, rect.top());
    // arcTo takes the box of the whole circle, hence twice the radius; it starts at the top (90
    // degrees) and sweeps clockwise. A square corner needs no arc, as the line already ends on it.
    if (topRight > 0)
        path.arcTo(rect.right() - 2 * topRight, rect.top(), 2 * topRight, 2 * topRight, 90, -90);
    path.lineTo(rect.right(), rect.bottom() - bottomRight);
    if (bottomRight > 0)
        path.arcTo(rect.right() - 2 * bottomRight, rect.bottom() - 2 * bottomRight, 2 * bottomRight, 2 * bottomRight, 0,
                   -90);
    path.lineTo(rect.left() + bottomLeft, rect.bottom());
    if (bottomLeft > 0)
        path.arcTo(rect.left(), rect.bottom() - 2 * bottomLeft, 2 * bottomLeft, 2 * bottomLeft, 270, -90);
    path.lineTo(rect.left(), rect.top() + topLeft);
    if (topLeft > 0)
        path.arcTo(rect.left(), rect.top(), 2 * topLeft, 2 * topLeft, 180, -90);
    path.closeSubpath();
    return path;
}

int RectCornerValues::unionOf(const QVariantList &sets) const
{
    QList<RectCorners> corners;
    for (const QVariant &set : sets)
        corners.append(RectCorners::fromInt(set.toInt()));
    // The leading :: is needed because this method's own name hides the free function.
    return ::unionOf(corners).toInt();
}
