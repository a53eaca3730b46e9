#pragma once

#include "platform/notifications/NotificationCenter.h"

#include <QTest>

#include <optional>

// A notification centre of a test's own, on a scratch folder, that plays the
// consent dialog's part: asked, it answers with `consent` (none leaves the
// question open) and counts the question. The round trips below wait for the
// centre, whose answers come in the order of the calls.
class ConsentingNotificationCenter : public NotificationCenter
{
public:
    explicit ConsentingNotificationCenter(const QString &directory)
        : NotificationCenter(Dependencies{directory})
    {
        connect(this, &NotificationCenter::consentRequested, this, [this] {
            ++consentRequests;
            if (consent)
                answerConsent(*consent);
        });
    }

    std::optional<bool> consent;
    int consentRequests = 0;

    QList<NotificationRequest> pending()
    {
        std::optional<QList<NotificationRequest>> answer;
        getPendingNotificationRequests(this, [&](const QList<NotificationRequest> &requests) { answer = requests; });
        return QTest::qWaitFor([&] { return answer.has_value(); }) ? *answer : QList<NotificationRequest>{};
    }

    // The status, read the way the screens read it; NotDetermined when no answer came.
    AuthorizationStatus status()
    {
        std::optional<AuthorizationStatus> answer;
        getNotificationSettings(this,
                                [&](const NotificationSettings &settings) { answer = settings.authorizationStatus; });
        return QTest::qWaitFor([&] { return answer.has_value(); }) ? *answer : AuthorizationStatus::NotDetermined;
    }

    // Lets every answer and the work it leads to run: each round trip answers
    // after everything asked for before it.
    void settle()
    {
        for (int round = 0; round < 6; ++round)
            status();
        pending();
    }
};
