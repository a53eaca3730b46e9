#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

// A notice that something outside the app took the audio away or gave it back.
struct AudioSessionInterruptionNotification {
    // Absent when the sender attached none.
    std::optional<QVariantMap> userInfo;
};

namespace AudioSessionInterruption {

// The key of the user info that carries the type, an unsigned integer.
inline const QString typeKey = QStringLiteral("AudioSessionInterruptionTypeKey");

enum class Type : quint64 { ended = 0, began = 1 };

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

signals:
    void interruptionNotification(const AudioSessionInterruptionNotification &notification);
};
