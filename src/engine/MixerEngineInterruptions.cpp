#include "engine/MixerEngine.h"

#include "platform/media/AudioSessionInterruptionCenter.h"

#include <utility>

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
    AudioSessionInterruptionCenter &center = m_dependencies.interruptions
        ? *m_dependencies.interruptions
        : AudioSessionInterruptionCenter::defaultCenter();
    // A notice posted on another thread arrives here on the engine's thread.
    connect(&center, &AudioSessionInterruptionCenter::interruptionNotification, this,
            &MixerEngine::handleAudioInterruption);
    // An engine made while nothing can be heard starts as one that was
    // playing when the interruption began.
    if (center.isInterrupted())
        handleAudioInterruption(
            {QVariantMap{{AudioSessionInterruption::typeKey, quint64(AudioSessionInterruption::Type::began)}}});
}

void MixerEngine::handleAudioInterruption(const AudioSessionInterruptionNotification &notification)
{
    if (!notification.userInfo)
        return;
    const auto type = unsignedInteger(notification.userInfo->value(AudioSessionInterruption::typeKey));
    if (!type)
        return;
    if (*type == quint64(AudioSessionInterruption::Type::began)) {
        // A second notice (a sleep while the output is gone) keeps what the
        // first one paused.
        const bool resumes = m_isPlaying || m_resumesAfterInterruption;
        m_isInterrupted = true;
        m_resumesAfterInterruption = resumes;
        applyIsPlaying(false);
    } else if (*type == quint64(AudioSessionInterruption::Type::ended)) {
        m_isInterrupted = false;
        if (std::exchange(m_resumesAfterInterruption, false))
            applyIsPlaying(true);
    }
}
