#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QAbstractAnimation;

// The swing of a hanged tile as a function of time. While swinging the angle
// moves between +5 and -5 degrees, 1.5 s each way, easing in and out; a swing
// started by a change (the sound selected while the mix plays, or the mix
// resumed) first eases from where the tile is to -5, one started as the tile
// comes into view begins at -5 at once and heads for +5. Stopping eases from
// the current angle back to 0 over 1.5 s. While moving and seen (`isSeen`,
// which the tile binds to whether anyone can see it) the motion ticks itself
// on the window's frame clock, with no script on the per-frame path; QML
// rotates by `angle`.
class SwingMotion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isSwinging READ isSwinging NOTIFY isSwingingChanged)
    Q_PROPERTY(bool isMoving READ isMoving NOTIFY isMovingChanged)
    Q_PROPERTY(bool isSeen READ isSeen WRITE setIsSeen NOTIFY isSeenChanged)
    Q_PROPERTY(double angle READ angle NOTIFY angleChanged)

public:
    // Seconds on a clock that never goes back.
    using Clock = std::function<double()>;

    static constexpr double amplitude = 5.0;
    static constexpr double legDuration = 1.5;

    explicit SwingMotion(QObject *parent = nullptr);
    explicit SwingMotion(Clock clock, QObject *parent = nullptr);

    bool isSwinging() const { return m_phase == Phase::Swinging; }
    bool isMoving() const { return m_phase != Phase::Resting; }
    bool isSeen() const { return m_isSeen; }
    void setIsSeen(bool isSeen);
    // Whether the frame clock drives tick(): only while moving and seen.
    bool isTicking() const;
    // Degrees, as of the last tick or change.
    double angle() const { return m_angle; }
    // Degrees at a moment of the clock, from the motion under way.
    double angleAt(double seconds) const;

    // The tile came into view: swinging at once from -5 when it should swing,
    // at rest at 0 otherwise, without easing.
    Q_INVOKABLE void appear(bool shouldSwing);
    // The selection or the playing state changed: starts or stops the swing
    // with easing; the same state again changes nothing.
    Q_INVOKABLE void update(bool shouldSwing);
    // Reads the clock: the angle follows, a finished return comes to rest.
    void tick();

signals:
    void isSwingingChanged();
    void isMovingChanged();
    void isSeenChanged();
    void angleChanged();

private:
    enum class Phase { Resting, Settling, Swinging };
    void enter(Phase phase, double from, double firstTarget);
    void followFrames();

    Clock m_clock;
    // Owned as a child; runs while isMoving() && m_isSeen.
    QAbstractAnimation *m_frames;
    bool m_isSeen = false;
    Phase m_phase = Phase::Resting;
    double m_start = 0;
    double m_from = 0;
    double m_firstTarget = 0;
    double m_angle = 0;
};
