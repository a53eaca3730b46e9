#pragma once

// Where the playback of a Lottie file stands: the time played, in the file's
// frames, and from it the frame on show. A looping file wraps round its
// frames; a file played once stops on its last frame and is finished. Time
// only moves forward while the caller plays it, so a pause keeps the frame.
class LottieTimeline
{
public:
    LottieTimeline() = default;
    // `frameCount` frames at `frameRate` a second, sped up by `speed`.
    LottieTimeline(int frameCount, double frameRate, bool loops, double speed);

    // Plays on by `seconds`; a late call skips frames rather than slowing the
    // animation down.
    void advance(double seconds);

    int frame() const { return m_frame; }
    bool isFinished() const { return m_finished; }
    // Whether time moves it at all: a file with frames, not finished, played
    // at a speed above 0.
    bool canAdvance() const;

private:
    int m_frameCount = 0;
    double m_frameRate = 0;
    bool m_loops = false;
    double m_speed = 1;
    double m_played = 0;
    int m_frame = 0;
    bool m_finished = false;
};
