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
    // service; the completion tells whether the service has them. A topic not
    // sent yet is sent with the next change or at the next start.
    void subscribe(const QString &topic, Completion completion = {});
    void unsubscribe(const QString &topic, Completion completion = {});

    // Topic names as the push service takes them.
    static bool isValidTopic(const QString &topic);

private:
    void load();
    void save();
    void change(const QString &topic, bool subscribed, Completion completion);
    void sendTopics(Completion completion);

    const QString m_stateFile;
    bool m_isPersistent = true;
    QString m_token;
    QSet<QString> m_topics;
    bool m_areTopicsSent = true;
    quint64 m_lastChange = 0;
    MessagingDelegate *m_delegate = nullptr;
    QNetworkAccessManager *m_network;
};
