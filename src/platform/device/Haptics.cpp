#include "platform/device/Haptics.h"

#include "platform/DesktopEntry.h"
#include "platform/settings/UserDefaults.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

namespace {

HapticsRecorder *currentRecorder = nullptr;

// Event names of the feedback daemon's themes.
QString eventName(Haptics::Feedback feedback)
{
    switch (feedback) {
    case Haptics::Feedback::ImpactLight:
        return QStringLiteral("button-released");
    case Haptics::Feedback::ImpactMedium:
    case Haptics::Feedback::ImpactHeavy:
        return QStringLiteral("button-pressed");
    case Haptics::Feedback::NotificationSuccess:
        return QStringLiteral("complete");
    case Haptics::Feedback::NotificationWarning:
        return QStringLiteral("dialog-warning");
    case Haptics::Feedback::NotificationError:
        return QStringLiteral("dialog-error");
    }
    return {};
}

} // namespace

void Haptics::play(Feedback feedback)
{
    if (!UserDefaults::isHapticTouchEnabled())
        return;
    if (currentRecorder) {
        currentRecorder->m_feedback.append(feedback);
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.sigxcpu.Feedback"), QStringLiteral("/org/sigxcpu/Feedback"),
        QStringLiteral("org.sigxcpu.Feedback"), QStringLiteral("TriggerFeedback"));
    // The hints select nothing special; -1 lets the theme choose the length.
    call << DesktopEntry::name << eventName(feedback) << QVariantMap() << -1;
    // Where the daemon does not run, the call fails on the bus and is dropped.
    call.setAutoStartService(false);
    bus.send(call);
}

HapticsRecorder::HapticsRecorder()
    : m_previous(currentRecorder)
{
    currentRecorder = this;
}

HapticsRecorder::~HapticsRecorder()
{
    currentRecorder = m_previous;
}
