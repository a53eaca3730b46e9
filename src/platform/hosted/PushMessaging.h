#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class QNetworkAccessManager;

// Receives the registration token of the push-messaging client.
class MessagingDelegate
{
public:
    virtual ~MessagingDelegate() = default;

    // The token that names this installation to the push service; no value
    // when the client has none.
    virtual void messagingDidReceiveRegistrationToken(const std::optional<QString> &token) = 0;
};

// The push-messaging client. It names this installation with a registration
// token of its own, made once and kept across launches, and keeps the topics
// the user subscribed to on disk. Whenever the topics change, and at start
// while a change has not reached the service, it sends the whole set to the
// push service of the hosted services (the request is described in
// docs/push-messaging.md).
//
// One request is on its way at a time: the service keeps the set it took
// last, so requests sent side by side could leave it with an older set than
// the newest. Changes made meanwhile go out together, as the set of that
// moment, once the request on its way has its answer. The set counts as sent
// only once the service took a request that holds it.
//
// Lives on the main thread; completions and the delegate run there.
class Messaging : public QObject
{
    Q_OBJECT

public:
    using Completion = std::function<void(const std::optional<QString> &error)>;

    // Keeps its state in stateFile.
    explicit Messaging(const QString &stateFile, QObject *parent = nullptr);

    // The client of the app, its state in the Library's Application Support folder.
    static Messaging &messaging();

    // Sets the delegate and hands it the registration token soon after.
    void setDelegate(MessagingDelegate *delegate);
    MessagingDelegate *delegate() const;

    QString registrationToken() const;
    QSet<QString> topics() const;

    // Adds or removes a topic at once on disk, then sends the topics to the
    // service; the completion tells whether the service took a set made after
    // the change. A set the service did not take goes out again with the next
    // change or at the next start.
    void subscribe(const QString &topic, Completion completion = {});
    void unsubscribe(const QString &topic, Completion completion = {});

    // Topic names as the push service takes them.
    static bool isValidTopic(const QString &topic);

private:
    void load();
    void save();
    void change(const QString &topic, bool subscribed, Completion completion);
    void sendTopics();

    const QString m_stateFile;
    bool m_isPersistent = true;
    QString m_token;
    QSet<QString> m_topics;
    bool m_areTopicsSent = true;
    bool m_isSending = false;
    // A change came while a request was on its way: the set goes out again.
    bool m_isResendDue = false;
    // The completions of the changes the next request carries.
    QList<Completion> m_waiting;
    MessagingDelegate *m_delegate = nullptr;
    QNetworkAccessManager *m_network;
};
