#pragma once

#include <QAbstractAnimation>

#include <functional>

// An endless animation that calls back at every frame of the animation
// clock, which a shown window's render loop drives; `currentTime()` counts
// the milliseconds since it last started. A view that moves on its own
// starts it while it moves and can be seen, so that no script runs at each
// frame.
class FrameClock final : public QAbstractAnimation
{
public:
    FrameClock(std::function<void()> onFrame, QObject *parent);

    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int) override;

private:
    std::function<void()> m_onFrame;
};
