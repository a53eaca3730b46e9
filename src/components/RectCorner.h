#pragma once

#include <QFlags>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QQmlEngine>
#include <QRectF>
#include <QVariantList>

// The corners of a rectangle as bits, the way rows ask for rounded corners.
enum class RectCorner { topLeft = 1, topRight = 2, bottomLeft = 4, bottomRight = 8 };
Q_DECLARE_FLAGS(RectCorners, RectCorner)
Q_DECLARE_OPERATORS_FOR_FLAGS(RectCorners)
inline constexpr RectCorners allCorners = RectCorners::fromInt(15);

// The corners named by any of the sets; a corner named twice counts once.
RectCorners unionOf(const QList<RectCorners> &sets);

// The outline of `rect` with the chosen corners rounded by `radius` and the
// others square. The radius is reduced to half the shorter side.
QPainterPath roundedCornerPath(const QRectF &rect, qreal radius, RectCorners corners);

// The corner bits for QML: RectCorner.TopLeft ... RectCorner.AllCorners, and
// the union of a list of sets.
class RectCornerValues : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RectCorner)
    QML_SINGLETON

public:
    enum Corner { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8, AllCorners = 15 };
    Q_ENUM(Corner)

    using QObject::QObject;

    Q_INVOKABLE int unionOf(const QVariantList &sets) const;
};
