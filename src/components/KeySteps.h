#pragma once

#include <QObject>
#include <QQmlEngine>

// The steps the keys take on a slider and a wheel: an arrow one step (a
// twentieth of a slider's range, one row of a wheel), Page Up/Down a bigger
// one (a quarter of the range, five rows), Home and End to the ends. Up and
// Right raise a slider; Up turns a wheel to the next row, the one below, as a
// spin button goes up. A wheel that wraps goes round; one that does not stops
// at its ends.
class KeySteps : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The slider's value after the key, or NaN when the key is not a step.
    Q_INVOKABLE static double sliderValue(double value, double lower, double upper, int key);
    // The wheel's row after the key, or -1 when the key is not a step.
    Q_INVOKABLE static int wheelRow(int row, int count, bool wraps, int key);
};
