#pragma once

#include <QObject>
#include <QQmlEngine>

// The value a slider takes for a touch at `x` on a track `width` wide: the
// fraction x / width, clamped to 0...1 (0 when it is not a number), placed
// between the bounds. Computed in 32-bit floating point.
float sliderValue(double x, double width, float lowerBound, float upperBound);

class SliderMapping : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE float value(double x, double width, float lowerBound, float upperBound) const
    {
        return sliderValue(x, width, lowerBound, upperBound);
    }
};
