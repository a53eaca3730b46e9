#include "engine/MixerEngine.h"

#include "platform/media/AudioSessionInterruptionCenter.h"

namespace {

// The value as an unsigned integer; none for another kind of value or a
// negative number.
std::optional<quint64> unsignedInteger(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return value.toULongLong();
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        if (value.toLongLong() >= 0)
            return value.toULongLong();
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

void MixerEngine::subscribeToAudioInterruptions()
{
    // A notice posted on another thread arrives here on the engine's thread.
    connect(&AudioSessionInterruptionCenter::defaultCenter(), &AudioSessionInterruptionCenter::interruptionNotification,
            this, &MixerEngine::handleAudioInterruption);
}

void MixerEngine::handleAudioInterruption(const AudioSessionInterruptionNotification &notification)
{
    if (!notification.userInfo)
        return;
    const auto type = unsignedInteger(notification.userInfo->value(AudioSessionInterruption::typeKey));
    if (!type)
        return;
    if (*type == quint64(AudioSessionInterruption::Type::began)) {
        // A second interruption (sleep while the output is gone) keeps what
        // the first one paused.
        const bool pausesPlayback = m_isPlaying || m_isPausedByInterruption;
        setIsPlaying(false);
        m_isPausedByInterruption = pausesPlayback;
    } else if (*type == quint64(AudioSessionInterruption::Type::ended) && m_isPausedByInterruption) {
        setIsPlaying(true);
    }
}
