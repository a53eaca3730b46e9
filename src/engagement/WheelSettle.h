#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

// When turning wheels have come to rest on a value. They rest when none is
// moving (no drag, no flick, no snap after a flick) and each one stands on a
// row, not between two: a flick passes many rows and stops for a moment
// before its snap, and a step of a key or of the mouse wheel moves a wheel to
// its next row without a drag. `settled` reports the value each time the
// wheels come to rest on one other than the last value they rested on, so a
// flick across several rows is one settle, and each step is one. The first
// rest counts too: wheels set before they are laid out come to rest later.
//
// A wheel tells its new row, its movement and its place one property at a
// time (a step names its new row while it still stands on the old one), so
// the rest is judged once the changes of one event have all come in.
class WheelSettle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isMoving READ isMoving WRITE setIsMoving NOTIFY isMovingChanged)
    // The largest distance, in rows, of a wheel's chosen row from its resting
    // place (a Tumbler's displacement of its current item).
    Q_PROPERTY(double rowDisplacement READ rowDisplacement WRITE setRowDisplacement NOTIFY rowDisplacementChanged)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit WheelSettle(QObject *parent = nullptr);

    bool isMoving() const { return m_isMoving; }
    void setIsMoving(bool isMoving);
    double rowDisplacement() const { return m_rowDisplacement; }
    void setRowDisplacement(double displacement);
    int value() const { return m_value; }
    void setValue(int value);

    bool isAtRest() const;

signals:
    void isMovingChanged();
    void rowDisplacementChanged();
    void valueChanged();
    void settled(int value);

private:
    void scheduleJudgement();
    void judge();

    bool m_isMoving = false;
    double m_rowDisplacement = 0;
    int m_value = 0;
    std::optional<int> m_restingValue;
    bool m_isJudgementScheduled = false;
};
