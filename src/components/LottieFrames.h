#pragma once

#include "components/LottieTimeline.h"

#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class FrameClock;
namespace rlottie {
class Animation;
}

// The frames of a Lottie file, drawn by the item itself. The file is read when
// `source` is set; its first frame shows at once. While `isPlaying` and
// `isSeen` (which the view binds to whether anyone can see it) hold, the item
// moves on at the file's frame rate times `speed` on the window's frame
// clock, and each new frame is drawn in full, from the file, at the item's
// size in device pixels (the frames of one size are kept for the next loop).
// Paused or unseen, nothing ticks and nothing is drawn anew; it goes on from
// the frame it showed. The picture keeps its aspect ratio, centred.
class LottieFrames : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(bool loops READ loops WRITE setLoops NOTIFY loopsChanged FINAL)
    Q_PROPERTY(double speed READ speed WRITE setSpeed NOTIFY speedChanged FINAL)
    Q_PROPERTY(bool isPlaying READ isPlaying WRITE setIsPlaying NOTIFY isPlayingChanged FINAL)
    Q_PROPERTY(bool isSeen READ isSeen WRITE setIsSeen NOTIFY isSeenChanged FINAL)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY sourceChanged FINAL)
    Q_PROPERTY(int frameCount READ frameCount NOTIFY sourceChanged FINAL)
    Q_PROPERTY(double frameRate READ frameRate NOTIFY sourceChanged FINAL)
    Q_PROPERTY(int frame READ frame NOTIFY frameChanged FINAL)
    Q_PROPERTY(bool isFinished READ isFinished NOTIFY isFinishedChanged FINAL)
    Q_PROPERTY(bool isTicking READ isTicking NOTIFY isTickingChanged FINAL)

public:
    explicit LottieFrames(QQuickItem *parent = nullptr);
    ~LottieFrames() override;

    QUrl source() const { return m_source; }
    // A local or resource file; one that is missing or not an animation
    // shows nothing.
    void setSource(const QUrl &source);
    bool loops() const { return m_loops; }
    void setLoops(bool loops);
    double speed() const { return m_speed; }
    void setSpeed(double speed);
    bool isPlaying() const { return m_isPlaying; }
    void setIsPlaying(bool isPlaying);
    bool isSeen() const { return m_isSeen; }
    void setIsSeen(bool isSeen);

    bool isLoaded() const { return m_animation != nullptr; }
    int frameCount() const { return m_frameCount; }
    double frameRate() const { return m_frameRate; }
    // The frame on show, from 0.
    int frame() const { return m_timeline.frame(); }
    bool isFinished() const { return m_timeline.isFinished(); }
    // Whether the frame clock runs: playing, seen and not finished.
    bool isTicking() const;

signals:
    void sourceChanged();
    void loopsChanged();
    void speedChanged();
    void isPlayingChanged();
    void isSeenChanged();
    void frameChanged();
    void isFinishedChanged();
    void isTickingChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void restartTimeline();
    void tick();
    void followClock();
    // The size of the item's picture in device pixels, scale included.
    QSize pixelSize() const;

    QUrl m_source;
    bool m_loops = false;
    double m_speed = 1;
    bool m_isPlaying = false;
    bool m_isSeen = false;
    std::unique_ptr<rlottie::Animation> m_animation;
    int m_frameCount = 0;
    double m_frameRate = 0;
    LottieTimeline m_timeline;
    // Owned as a child; runs while isTicking().
    FrameClock *m_clock;
    // The clock's time at the last tick, in milliseconds.
    int m_lastTick = 0;
    // Counts files set, so that the render side drops the frames of the old.
    int m_generation = 0;
};
