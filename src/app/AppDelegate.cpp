/*
 * Connects the application to the push and notification services and prints what they deliver.
 * Launch configures the hosted services, makes this object the delegate of three services and then
 * registers for remote notifications; the payload callbacks print first and then call the
 * completion they were given. The services are handed a plain pointer to this object, so the
 * destructor takes it back.
 */
#include "app/AppDelegate.h"

#include "platform/console/Console.h"
#include "platform/console/TextualForm.h"
#include "platform/hosted/ServicesConfiguration.h"

namespace {

// The registration token names this installation to the push service: the
// console shows only its length and, for a long enough token, its last four
// characters.
QString maskedToken(const QString &token)
{
    if (token.isEmpty())
        return token;
    // A token of 11 characters shows as "(11 characters)"; one of 12 that ends in "wxyz" shows as
    // "…wxyz (12 characters)".
    if (token.size() < 12)
        return QStringLiteral("(%1 characters)").arg(token.size());
    return QStringLiteral("…%1 (%2 characters)").arg(token.right(4)).arg(token.size());
}

} // namespace

AppDelegate::AppDelegate(const QString &servicesConfigFile)
    : m_servicesConfigFile(servicesConfigFile)
{
}

AppDelegate::~AppDelegate()
{
    // Each delegate is cleared only while it is still this object, so one set later by other code
    // stays. Left in place, the pointer would outlive the object.
    if (Messaging::messaging().delegate() == this)
        Messaging::messaging().setDelegate(nullptr);
    if (NotificationCenter::current().delegate() == this)
        NotificationCenter::current().setDelegate(nullptr);
    if (RemoteNotifications::delegate() == this)
        RemoteNotifications::setDelegate(nullptr);
}

bool AppDelegate::applicationDidFinishLaunching()
{
    QString error;
    // A failed configuration is printed and the launch goes on: the delegates are still set,
    // registration is still asked for and the result is still true.
    if (!HostedServices::configure(m_servicesConfigFile, &error))
        Console::printError(error);
    Messaging::messaging().setDelegate(this);
    NotificationCenter::current().setDelegate(this);
    RemoteNotifications::setDelegate(this);
    // Comes after the delegates are set, so that an answer finds them in place.
    RemoteNotifications::registerForRemoteNotifications();
    return true;
}

void AppDelegate::messagingDidReceiveRegistrationToken(const std::optional<QString> &token)
{
    // A missing token counts as an empty one, so the line is printed in either case.
    const QVariantMap dataDict{{QStringLiteral("token"), maskedToken(token.value_or(QString()))}};
    Console::printLine(QStringLiteral("Device token:  ") + TextualForm::describe(dataDict));
}

void AppDelegate::willPresentNotification(const Notification &notification,
                                          std::function<void(NotificationPresentationOptions)> completion)
{
    printPayload(notification.userInfo, QStringLiteral("Message ID:"));
    // The answer is given within the call and is the same whatever the notification holds.
    completion(NotificationPresentationOption::Banner | NotificationPresentationOption::Sound
               | NotificationPresentationOption::Badge);
}

void AppDelegate::didReceiveNotificationResponse(const NotificationResponse &response, std::function<void()> completion)
{
    printPayload(response.notification.userInfo, QStringLiteral("Message ID from userNotificationCenter didReceive:"));
    completion();
}

void AppDelegate::didReceiveRemoteNotification(const QVariantMap &userInfo,
                                               std::function<void(BackgroundFetchResult)> completion)
{
    printPayload(userInfo, QStringLiteral("Message ID:"));
    completion(BackgroundFetchResult::NewData);
}

void AppDelegate::didRegisterForRemoteNotifications(const QByteArray &) { }

void AppDelegate::didFailToRegisterForRemoteNotifications(const QString &) { }

void AppDelegate::printPayload(const QVariantMap &userInfo, const QString &messageIdLabel) const
{
    Console::printLine(QStringLiteral("User Info: ") + TextualForm::describe(userInfo));
    // The id is optional: a payload without the key prints one line, a payload with it prints a
    // second.
    const auto messageId = userInfo.constFind(gcmMessageIDKey);
    if (messageId != userInfo.cend())
        Console::printLine(messageIdLabel + QLatin1Char(' ') + TextualForm::describe(*messageId));
}
