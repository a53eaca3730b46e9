#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The ease-in-out timing curve of the app's timed changes: the cubic Bézier
// through (0, 0), (0.42, 0), (0.58, 1), (1, 1).
const QEasingCurve &easeInOutCurve();

// The eased progress of an animation at its linear progress; below 0 is 0,
// above 1 is 1.
double easeInOut(double progress);

// The same curve for QML animations:
// `easing.type: Easing.BezierSpline; easing.bezierCurve: EaseInOut.bezierCurve`.
class EaseInOutForQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(EaseInOut)
    QML_SINGLETON
    Q_PROPERTY(QVariantList bezierCurve READ bezierCurve CONSTANT)

public:
    using QObject::QObject;

    QVariantList bezierCurve() const;
};
