#pragma once

#include <QList>

// Haptic feedback through the feedback daemon of Linux phones (feedbackd, on
// the session bus); where it does not run, feedback is nothing. Every kind is
// given only while the user's "isHapticTouchEnabled" setting is on, read at
// the moment of the call.
namespace Haptics {

enum class Feedback {
    ImpactLight,
    ImpactMedium,
    ImpactHeavy,
    NotificationSuccess,
    NotificationWarning,
    NotificationError,
};

void play(Feedback feedback);

} // namespace Haptics

// While one exists, feedback that the setting lets through is recorded here
// instead of being played: for tests. Recorders nest; the newest records.
class HapticsRecorder
{
public:
    HapticsRecorder();
    ~HapticsRecorder();
    HapticsRecorder(const HapticsRecorder &) = delete;
    HapticsRecorder &operator=(const HapticsRecorder &) = delete;

    const QList<Haptics::Feedback> &feedback() const { return m_feedback; }

private:
    friend void Haptics::play(Haptics::Feedback);
    QList<Haptics::Feedback> m_feedback;
    HapticsRecorder *m_previous;
};
