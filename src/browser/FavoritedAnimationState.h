#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Where one rising heart is at a moment: its own offset (x right, y down,
// points), its opacity and its turn in degrees.
struct HeartPose
{
    Q_GADGET
    QML_VALUE_TYPE(heartPose)
    Q_PROPERTY(double x MEMBER x)
    Q_PROPERTY(double y MEMBER y)
    Q_PROPERTY(double opacity MEMBER opacity)
    Q_PROPERTY(double rotation MEMBER rotation)

public:
    double x = 0;
    double y = 0;
    double opacity = 0;
    double rotation = -4;

    bool operator==(const HeartPose &) const = default;
};

// The favourite animation as a pure function of the time since it came on
// screen: three hearts rise and fade, each a sequence of eased steps whose
// changes add up where they overlap, then the badge scales in from 3.5 s to
// 4.5 s. Everything rests from 5 s on. QML drives `time`:
//   FavoritedAnimationState { id: animationState }
//   NumberAnimation { target: animationState; property: "time"; to: 5; duration: 5000; running: true }
// Everything has come to rest at 5 s.
class FavoritedAnimationState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double time READ time WRITE setTime NOTIFY timeChanged)
    Q_PROPERTY(HeartPose heart1 READ heart1 NOTIFY timeChanged)
    Q_PROPERTY(HeartPose heart2 READ heart2 NOTIFY timeChanged)
    Q_PROPERTY(HeartPose heart3 READ heart3 NOTIFY timeChanged)
    Q_PROPERTY(double badgeScale READ badgeScale NOTIFY timeChanged)

public:
    using QObject::QObject;

    // Heart 1, 2 or 3 at `seconds` after the start.
    static HeartPose heartPose(int heart, double seconds);
    // The badge's scale, 0 until 3.5 s and 1 from 4.5 s.
    static double badgeScale(double seconds);

    double time() const { return m_time; }
    void setTime(double time);
    HeartPose heart1() const { return heartPose(1, m_time); }
    HeartPose heart2() const { return heartPose(2, m_time); }
    HeartPose heart3() const { return heartPose(3, m_time); }
    double badgeScale() const { return badgeScale(m_time); }

signals:
    void timeChanged();

private:
    double m_time = 0;
};
