#include "app/ProfileRules.h"

#include "components/ShortTimeFormat.h"
#include "engine/MixerEngine.h"
#include "platform/audio/AudioSession.h"
#include "platform/console/Console.h"
#include "platform/settings/UserDefaults.h"

namespace ProfileRules {

double defaultBedtimeReminderTime(const QDateTime &now)
{
    const QDateTime bedtime(now.toLocalTime().date(), QTime(22, 0, 0), Qt::LocalTime);
    return bedtime.isValid() ? double(bedtime.toSecsSinceEpoch()) : 0;
}

QString bedtimeReminderText(std::optional<double> storedTime, const QDateTime &now, const QLocale &locale)
{
    const double seconds = storedTime.value_or(defaultBedtimeReminderTime(now));
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(qint64(seconds * 1000), Qt::LocalTime);
    return shortTimeText(moment.time(), locale);
}

bool updateOutsideAudio(MixerEngine &engine, bool isAllowed)
{
    AudioSession &session = AudioSession::sharedInstance();
    const AudioSession::CategoryOptions options =
        isAllowed ? AudioSession::CategoryOptions(AudioSession::MixWithOthers) : AudioSession::CategoryOptions();
    QString error;
    if (!session.setCategory(AudioSession::Category::Playback, options, &error))
        Console::printError(error);

    engine.restartPlayback();

    const bool isMixing = session.category() == AudioSession::Category::Playback
        && session.categoryOptions().testFlag(AudioSession::MixWithOthers);
    if (isMixing != isAllowed)
        UserDefaults::isOutsideAudioAllowed.set(isMixing);
    return isMixing;
}

} // namespace ProfileRules
