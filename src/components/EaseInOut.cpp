/*
 * Builds one shared Bézier curve on first use, which serves both the C++ easing function and the
 * QML list, so the two cannot drift apart.
 */
#include "components/EaseInOut.h"

#include <QPointF>

const QEasingCurve &easeInOutCurve()
{
    static const QEasingCurve curve = [] {
        QEasingCurve bezier(QEasingCurve::BezierSpline);
        bezier.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
        return bezier;
    }();
    return curve;
}

double easeInOut(double progress)
{
    return easeInOutCurve().valueForProgress(progress);
}

QVariantList EaseInOutForQml::bezierCurve() const
{
    QVariantList points;
    // One segment gives three points, hence six numbers: 0.42, 0, 0.58, 1, 1, 1. The start at (0,
    // 0) is implied.
    for (const QPointF &point : easeInOutCurve().toCubicSpline())
        points << point.x() << point.y();
    return points;
}
