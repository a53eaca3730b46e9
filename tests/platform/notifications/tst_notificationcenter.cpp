/*
 * Tests the notification centre's permission, its pending requests and what it keeps between runs.
 * Answers arrive later through callbacks, so Answer records them and the helpers pendingRequests()
 * and status() wait for them with the event loop running. Every test function or data row gets its
 * own directory, and making a second centre on that directory stands for a restart of the app.
 * Many checks rely on order: what was asked first must have taken effect when a later question is
 * answered.
 */
#include "platform/notifications/NotificationCenter.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <optional>

namespace {

// A repeating reminder on the full hour. Only the identifier, weekday and hour vary, so two
// reminders are equal when these agree.
NotificationRequest reminder(const QString &identifier, int weekday, int hour = 22)
{
    return {
        identifier, {"Bedtime Reminder 💤", "It's time to go to bed.", "Time for Bed.mp3"}, {weekday, hour, 0, 0, true}};
}

// An answer of the centre: its value and the thread it arrived on.
template<class T>
struct Answer
{
    // Empty until the answer arrives, which keeps "not answered yet" apart from an answer such as
    // false or an empty list.
    std::optional<T> value;
    QThread *thread = nullptr;

    // The callback writes through this, so the Answer has to stay where it is until the answer has
    // come.
    auto receiver()
    {
        return [this](const T &answered) {
            value = answered;
            thread = QThread::currentThread();
        };
    }
};

// Turns the delayed answer into a return value. As the centre works in the order asked, the list
// also reflects the adds and removals requested before it. Without an answer in time the list is
// empty.
QList<NotificationRequest> pendingRequests(NotificationCenter &center)
{
    Answer<QList<NotificationRequest>> answer;
    center.getPendingNotificationRequests(nullptr, answer.receiver());
    if (!QTest::qWaitFor([&] { return answer.value.has_value(); }))
        return {};
    return *answer.value;
}

// The value -1 marks a missing answer, so a timeout is not reported as NotDetermined.
AuthorizationStatus status(NotificationCenter &center)
{
    Answer<NotificationSettings> answer;
    center.getNotificationSettings(nullptr, answer.receiver());
    return QTest::qWaitFor([&] { return answer.value.has_value(); }) ? answer.value->authorizationStatus
                                                                     : AuthorizationStatus(-1);
}

QStringList identifiers(const QList<NotificationRequest> &requests)
{
    QStringList result;
    for (const NotificationRequest &request : requests)
        result.append(request.identifier);
    return result;
}

// Empty when the file cannot be opened, so a missing file differs from one with the damaged text.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(NotificationRequest)

class NotificationCenterTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    // Numbers the subdirectories of m_root, so no test finds the files of an earlier one.
    int m_run = 0;
    QString m_directory;

    // Calling it again within one test opens the same directory, which is how the tests restart
    // the app.
    std::unique_ptr<NotificationCenter> makeCenter()
    {
        return std::make_unique<NotificationCenter>(NotificationCenter::Dependencies{m_directory});
    }

private slots:
    // Qt Test calls this before every test function and every data row. It only chooses the path
    // and does not create the directory.
    void init() { m_directory = m_root.filePath(QString::number(++m_run)); }

    void everyStatusAnswersOnTheMainThread_data()
    {
        QTest::addColumn<AuthorizationStatus>("status");
        for (const auto status :
             {AuthorizationStatus::NotDetermined, AuthorizationStatus::Denied, AuthorizationStatus::Authorized,
              AuthorizationStatus::Provisional, AuthorizationStatus::Ephemeral})
            QTest::newRow(qPrintable(NotificationAuthorization::toText(status))) << status;
    }

    void everyStatusAnswersOnTheMainThread()
    {
        QFETCH(AuthorizationStatus, status);
        auto center = makeCenter();
        // A directory without files means that nobody has been asked yet.
        QCOMPARE(center->authorizationStatus(), AuthorizationStatus::NotDetermined);
        center->setAuthorizationStatus(status);
        Answer<NotificationSettings> answer;
        center->getNotificationSettings(this, answer.receiver());
        QVERIFY(!answer.value); // never inside the call
        QTRY_VERIFY(answer.value);
        QCOMPARE(answer.value->authorizationStatus, status);
        QCOMPARE(answer.thread, QThread::currentThread());
        // Polled, because this direct getter may take on the new status later than the answer
        // above.
        QTRY_COMPARE(center->authorizationStatus(), status);
        // The status is the centre's own, read again by the next run.
        center = makeCenter();
        // The local variable status hides the helper function, hence the leading colons.
        QCOMPARE(::status(*center), status);
    }

    void aRequestWhileNotDeterminedAsksOnceAndKeepsTheAnswer_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<AuthorizationStatus>("kept");
        QTest::newRow("Allow") << true << AuthorizationStatus::Authorized;
        QTest::newRow("Don't Allow") << false << AuthorizationStatus::Denied;
    }

    void aRequestWhileNotDeterminedAsksOnceAndKeepsTheAnswer()
    {
        QFETCH(bool, allowed);
        QFETCH(AuthorizationStatus, kept);
        auto center = makeCenter();
        // The spy is also what makes the centre ask: with nothing connected to consentRequested it
        // refuses at once, as withoutAPresenterNothingIsGrantedOrKept() shows.
        QSignalSpy consent(center.get(), &NotificationCenter::consentRequested);
        Answer<bool> first, second;
        center->requestAuthorization(this, first.receiver());
        center->requestAuthorization(this, second.receiver());
        QTRY_COMPARE(consent.count(), 1);
        // Gives a wrongly sent second signal time to arrive before the count is checked again.
        QTest::qWait(50);
        QCOMPARE(consent.count(), 1); // both requests wait for the one dialog
        QVERIFY(!first.value && !second.value);

        // One answer settles both waiting requests.
        center->answerConsent(allowed);
        QTRY_VERIFY(first.value && second.value);
        QCOMPARE(*first.value, allowed);
        QCOMPARE(*second.value, allowed);
        QCOMPARE(first.thread, QThread::currentThread());
        QCOMPARE(center->authorizationStatus(), kept);

        center = makeCenter();
        // After the restart the kept answer is given directly. The spy is connected, so a new
        // question would be counted.
        QSignalSpy consentAfterRestart(center.get(), &NotificationCenter::consentRequested);
        Answer<bool> again;
        center->requestAuthorization(this, again.receiver());
        QTRY_VERIFY(again.value);
        QCOMPARE(*again.value, allowed);
        QCOMPARE(consentAfterRestart.count(), 0);
        QCOMPARE(status(*center), kept);
    }

    void aRequestInAnotherStatusAsksNothing_data()
    {
        QTest::addColumn<AuthorizationStatus>("status");
        QTest::addColumn<bool>("granted");
        QTest::newRow("denied") << AuthorizationStatus::Denied << false;
        QTest::newRow("authorized") << AuthorizationStatus::Authorized << true;
        // Only Authorized counts as granted. Provisional and ephemeral are refused like Denied,
        // without a question and without changing the status.
        QTest::newRow("provisional") << AuthorizationStatus::Provisional << false;
        QTest::newRow("ephemeral") << AuthorizationStatus::Ephemeral << false;
    }

    void aRequestInAnotherStatusAsksNothing()
    {
        QFETCH(AuthorizationStatus, status);
        QFETCH(bool, granted);
        auto center = makeCenter();
        QSignalSpy consent(center.get(), &NotificationCenter::consentRequested);
        // Set before the request, so the request already meets this status and has no reason to
        // ask.
        center->setAuthorizationStatus(status);
        Answer<bool> answer;
        center->requestAuthorization(this, answer.receiver());
        QTRY_VERIFY(answer.value);
        QCOMPARE(*answer.value, granted);
        QCOMPARE(consent.count(), 0);
        QCOMPARE(::status(*center), status);
    }

    void withoutAPresenterNothingIsGrantedOrKept()
    {
        // No spy on consentRequested here, on purpose: nobody could show the question. The answer
        // is false, but the status stays NotDetermined, so a later request can still ask.
        auto center = makeCenter();
        Answer<bool> answer;
        center->requestAuthorization(this, answer.receiver());
        QTRY_VERIFY(answer.value);
        QVERIFY(!*answer.value);
        QCOMPARE(status(*center), AuthorizationStatus::NotDetermined);
    }

    void theSettingsDialogTurnsNotificationsOnAndOff()
    {
        auto center = makeCenter();
        QSignalSpy opened(center.get(), &NotificationCenter::appSettingsRequested);
        center->openAppSettings();
        // Checked without waiting, so the signal has to be sent within the call.
        QCOMPARE(opened.count(), 1);

        center->setAuthorizationStatus(AuthorizationStatus::Denied);
        // The switch goes from Denied to Authorized without a consent question, and back again.
        center->setNotificationsAllowed(true);
        QCOMPARE(status(*center), AuthorizationStatus::Authorized);
        center->setNotificationsAllowed(false);
        QCOMPARE(status(*center), AuthorizationStatus::Denied);
        QTRY_COMPARE(center->authorizationStatus(), AuthorizationStatus::Denied);
    }

    void answersAfterTheContextHasGoneDoNothing()
    {
        auto center = makeCenter();
        QSignalSpy consent(center.get(), &NotificationCenter::consentRequested);
        int answers = 0;
        // The context object of the callbacks, like a screen that closes while its questions are
        // still open.
        auto screen = std::make_unique<QObject>();
        center->requestAuthorization(screen.get(), [&](bool) { ++answers; });
        // Makes sure the request is really waiting for the dialog before the screen goes away.
        QTRY_COMPARE(consent.count(), 1);
        center->getNotificationSettings(screen.get(), [&](const NotificationSettings &) { ++answers; });
        center->getPendingNotificationRequests(screen.get(), [&](const QList<NotificationRequest> &) { ++answers; });
        center->add(reminder("Monday", 2), screen.get(), [&](const QString &) { ++answers; });
        // From here on no callback may run, yet the work itself goes on: the consent is still kept
        // and Monday is still added.
        screen.reset();
        center->answerConsent(true);
        // The centre's later work is answered: what was asked before it has run.
        QCOMPARE(status(*center), AuthorizationStatus::Authorized);
        QCOMPARE(identifiers(pendingRequests(*center)), QStringList{"Monday"});
        QCOMPARE(answers, 0);
    }

    void anAddReplacesThePendingRequestOfItsIdentifier()
    {
        auto center = makeCenter();
        center->add(reminder("Monday", 2, 21));
        center->add(reminder("Friday", 6));
        center->add(reminder("Monday", 2, 23));
        const auto pending = pendingRequests(*center);
        // Monday at 21 was added first, but its replacement does not keep that place: the list is
        // Friday, then Monday at 23.
        QCOMPARE(identifiers(pending), (QStringList{"Friday", "Monday"}));
        QCOMPARE(pending[1], reminder("Monday", 2, 23));
    }

    void removalsAndAddsApplyInTheOrderAsked()
    {
        auto center = makeCenter();
        center->add(reminder("Sunday", 1));
        center->add(reminder("Monday", 2));
        // Tuesday was never added; an unknown identifier must not disturb the removal of the
        // others.
        center->removePendingNotificationRequests({"Sunday", "Monday", "Tuesday"});
        // Asked after the removal, so it has to survive. If the two ran in another order, Monday
        // would be lost.
        center->add(reminder("Monday", 2));
        QCOMPARE(identifiers(pendingRequests(*center)), QStringList{"Monday"});

        center->add(reminder("Tuesday", 3));
        center->removePendingNotificationRequests({"Tuesday"});
        QCOMPARE(identifiers(pendingRequests(*center)), QStringList{"Monday"});

        center->removeAllPendingNotificationRequests();
        center->add(reminder("Friday", 6));
        QCOMPARE(identifiers(pendingRequests(*center)), QStringList{"Friday"});
        center->removeAllPendingNotificationRequests();
        QCOMPARE(pendingRequests(*center), QList<NotificationRequest>{});
    }

    void pendingRequestsSurviveARestart()
    {
        auto center = makeCenter();
        center->add(reminder("Friday", 6));
        // Unlike a reminder it has no weekday, no sound and does not repeat, so the saved form has
        // to keep these cases as well.
        center->add({"Once", {"Title", "Body", QString()}, {std::nullopt, 7, 5, 0, false}});
        // Also waits until both adds have been dealt with. The assignment below builds the new
        // centre before it destroys the old one, so the new one cannot count on anything the old
        // one does while closing.
        const auto before = pendingRequests(*center);
        center = makeCenter();
        QCOMPARE(pendingRequests(*center), before);
    }

    void aRequestThatCannotFireIsRefused_data()
    {
        QTest::addColumn<NotificationRequest>("request");
        // The trigger is valid here, so the empty identifier alone must lead to the refusal.
        QTest::newRow("no identifier") << reminder(QString(), 2);
        QTest::newRow("weekday 0") << reminder("Day0", 0);
        QTest::newRow("weekday 8") << reminder("Day8", 8);
        QTest::newRow("hour 24") << reminder("Late", 2, 24);
    }

    void aRequestThatCannotFireIsRefused()
    {
        QFETCH(NotificationRequest, request);
        auto center = makeCenter();
        Answer<QString> error;
        center->add(request, this, error.receiver());
        QTRY_VERIFY(error.value);
        // A refusal is reported as a text that is not empty, and the request must not appear in
        // the pending list either.
        QVERIFY(!error.value->isEmpty());
        QCOMPARE(pendingRequests(*center), QList<NotificationRequest>{});
    }

    void unreadableFilesAreLeftUntouched()
    {
        // init() only chose the path, so the directory has to exist before the damaged files can
        // be written.
        QVERIFY(QDir().mkpath(m_directory));
        const QByteArray damaged = "{ not json";
        for (const char *name : {"/authorization.json", "/pending-requests.json"}) {
            QFile file(m_directory + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(damaged);
        }
        auto center = makeCenter();
        // A damaged file counts as no answer at all, not as a refusal.
        QCOMPARE(status(*center), AuthorizationStatus::NotDetermined);
        center->setAuthorizationStatus(AuthorizationStatus::Authorized);
        center->add(reminder("Monday", 2));
        // This run goes on in memory.
        QCOMPARE(status(*center), AuthorizationStatus::Authorized);
        QCOMPARE(identifiers(pendingRequests(*center)), QStringList{"Monday"});
        // Compared byte for byte after a status change and an add, both of which would otherwise
        // have been saved over the damaged text.
        QCOMPARE(contents(m_directory + "/authorization.json"), damaged);
        QCOMPARE(contents(m_directory + "/pending-requests.json"), damaged);
    }
};

// Runs with a QCoreApplication, which provides the event loop for the delayed answers and needs no
// display.
QTEST_GUILESS_MAIN(NotificationCenterTest)
#include "tst_notificationcenter.moc"
