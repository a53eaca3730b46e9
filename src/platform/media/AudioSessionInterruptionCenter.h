#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

// A notice that something outside the app took the audio away or gave it back.
struct AudioSessionInterruptionNotification
{
    // Absent when the sender attached none.
    std::optional<QVariantMap> userInfo;
};

namespace AudioSessionInterruption {

// The key of the user info that carries the type, an unsigned integer.
inline const QString typeKey = QStringLiteral("AudioSessionInterruptionTypeKey");

enum class Type : quint64 { ended = 0, began = 1 };

// What keeps the audio from being heard.
enum class Cause : quint8 { sleep = 1, noOutput = 2 };

} // namespace AudioSessionInterruption

// Where the audio session's interruption notices are posted and observed.
// Notices may be posted from any thread; an observer receives them on its own
// thread through the signal.
class AudioSessionInterruptionCenter : public QObject
{
    Q_OBJECT

public:
    explicit AudioSessionInterruptionCenter(QObject *parent = nullptr);

    // The centre the app and its sources talk to.
    static AudioSessionInterruptionCenter &defaultCenter();

    void post(const AudioSessionInterruptionNotification &notification);
    // Posts the user info {typeKey: type}.
    void postInterruption(AudioSessionInterruption::Type type);
    // Sets whether one cause holds. The session is interrupted while any
    // cause holds: the first to begin posts began, the last to end posts
    // ended, so a wake-up while no output can be heard resumes nothing.
    // Called on the centre's thread.
    void setCauseHolds(AudioSessionInterruption::Cause cause, bool holds);
    // Whether any cause holds now.
    bool isInterrupted() const { return m_causes != 0; }

signals:
    void interruptionNotification(const AudioSessionInterruptionNotification &notification);

private:
    quint8 m_causes = 0;
};
