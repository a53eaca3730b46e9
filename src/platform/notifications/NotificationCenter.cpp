/*
 * Runs the app's notification centre across two threads. Main-thread calls are wrapped as blocks,
 * post() sends them to an object living on m_queueThread, and results return as queued calls to
 * the centre. NotificationRecords is touched on the queue thread alone, while m_status,
 * m_waitingForConsent and m_delivery belong to the main thread. A change to the pending requests
 * is followed by publishPending, which hands NotificationDelivery a copy to schedule from. Callers
 * do not wait for the disk, except in endQueue, which blocks until the queue has finished.
 */
#include "platform/notifications/NotificationCenter.h"

#include "platform/files/DataLocations.h"
#include "platform/notifications/NotificationDelivery.h"
#include "platform/notifications/NotificationRecords.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QMetaMethod>
#include <QPointer>

namespace {

QString defaultDirectory()
{
    return DataLocations::libraryDirectory() + QStringLiteral("/Notifications");
}

bool isApplicationActive()
{
    return qGuiApp && QGuiApplication::applicationState() == Qt::ApplicationActive;
}

// The caller's context, taken on the main thread when it asks: copies may
// travel through the queue, and only the main thread looks at it again.
class ContextGuard
{
public:
    explicit ContextGuard(QObject *context)
        : m_context(context)
        , m_hasContext(context != nullptr)
    {
    }

    // A QPointer is null both when it was given nothing and after its object was destroyed;
    // m_hasContext tells the two apart, so only the second counts as gone.
    bool isAlive() const { return !m_hasContext || m_context; }

private:
    QPointer<QObject> m_context;
    bool m_hasContext;
};

// Hands the value to the completion on the main thread (the centre's), unless
// the caller's context has gone by then.
template<class Completion, class Value>
void answerOnMain(QObject *center, ContextGuard guard, Completion completion, Value value)
{
    // The value is taken by value, so the list from records.pending() is copied on the queue
    // thread before the main thread sees it. The context is tested when the queued call runs,
    // since it may be destroyed while the answer is on its way.
    QMetaObject::invokeMethod(
        center,
        [guard = std::move(guard), completion = std::move(completion), value = std::move(value)] {
            if (guard.isAlive())
                completion(value);
        },
        Qt::QueuedConnection);
}

} // namespace

struct NotificationCenter::Waiting
{
    ContextGuard context;
    std::function<void(bool)> completion;
};

QHash<QString, NotificationCenter *> &NotificationCenter::sharedCenters()
{
    static QHash<QString, NotificationCenter *> centers;
    return centers;
}

NotificationCenter &NotificationCenter::current()
{
    // One centre per data root, never destroyed, so references stay valid
    // when tests move the data root. Their queues end with the application,
    // so no queue block runs while the process exits.
    QHash<QString, NotificationCenter *> &centers = sharedCenters();
    // The map is empty only before the first centre is stored, so the routine is registered once;
    // it reads the map when it runs and thus also reaches centres made later.
    if (centers.isEmpty())
        qAddPostRoutine([] {
            for (NotificationCenter *center : std::as_const(sharedCenters()))
                center->endQueue();
        });
    const QString directory = defaultDirectory();
    NotificationCenter *&center = centers[directory];
    if (!center)
        center = new NotificationCenter({directory});
    return *center;
}

NotificationCenter::NotificationCenter(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_directory(dependencies.directory.isEmpty() ? defaultDirectory() : dependencies.directory)
    , m_delivery(std::make_unique<NotificationDelivery>(
          *this,
          NotificationDelivery::Dependencies{std::move(dependencies.now), std::move(dependencies.timeZone),
                                             std::move(dependencies.sessionBus), std::move(dependencies.systemBus),
                                             dependencies.isAppInFront ? std::move(dependencies.isAppInFront)
                                                                       : isApplicationActive,
                                             std::move(dependencies.makeSoundPlayer), dependencies.recheckInterval}))
    , m_queue(new QObject)
{
    connect(m_delivery.get(), &NotificationDelivery::activationRequested, this,
            &NotificationCenter::activationRequested);
    m_queueThread.setObjectName(QStringLiteral("Notification centre"));
    // Queued calls run on the thread their receiver lives on, so moving this otherwise empty
    // object is what sends the blocks of post() to the queue thread. It has no parent, as Qt
    // refuses to move an object that has one.
    m_queue->moveToThread(&m_queueThread);
    m_queueThread.start();
    // What is stored reaches the main thread soon after the start.
    post([this](NotificationRecords &records) {
        publishStatus(records.status());
        publishPending(records);
    });
}

NotificationCenter::~NotificationCenter()
{
    endQueue();
    // Its thread has ended, so nothing else can reach it.
    delete m_queue;
}

void NotificationCenter::endQueue()
{
    if (!m_queueThread.isRunning())
        return;
    // The last block: what was asked for before has run, the records are
    // dropped on their own thread, and the thread ends.
    QMetaObject::invokeMethod(
        m_queue,
        [this] {
            m_records.reset();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    // Blocks the caller until the queued blocks are done. The queue side must therefore answer
    // with queued calls, as it does here: a block that waited for the main thread would deadlock.
    m_queueThread.wait();
}

void NotificationCenter::setDelegate(NotificationCenterDelegate *delegate)
{
    // The delegate is not owned: whoever sets it must pass null here before destroying it, since
    // the delivery reads the pointer when a notification falls due and when one is opened.
    m_delegate = delegate;
}

NotificationCenterDelegate *NotificationCenter::delegate() const
{
    return m_delegate;
}

void NotificationCenter::post(std::function<void(NotificationRecords &)> block)
{
    QMetaObject::invokeMethod(
        m_queue,
        [this, block = std::move(block)] {
            // Made by the first block rather than in the constructor, so the files are read on the
            // queue thread; the constructor's own post brings this about soon after the start.
            if (!m_records)
                m_records = std::make_unique<NotificationRecords>(m_directory);
            block(*m_records);
        },
        Qt::QueuedConnection);
}

void NotificationCenter::publishStatus(AuthorizationStatus status)
{
    QMetaObject::invokeMethod(
        this, [this, status] { statusChanged(status); }, Qt::QueuedConnection);
}

void NotificationCenter::publishPending(const NotificationRecords &records)
{
    QMetaObject::invokeMethod(
        this, [this, pending = records.pending()] { m_delivery->setPending(pending); }, Qt::QueuedConnection);
}

void NotificationCenter::reschedule()
{
    m_delivery->reschedule();
}

void NotificationCenter::statusChanged(AuthorizationStatus status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit authorizationStatusChanged();
}

void NotificationCenter::getNotificationSettings(QObject *context,
                                                 std::function<void(const NotificationSettings &)> completion)
{
    post([this, guard = ContextGuard(context), completion = std::move(completion)](NotificationRecords &records) {
        answerOnMain(this, guard, completion, NotificationSettings{records.status()});
    });
}

void NotificationCenter::requestAuthorization(QObject *context, std::function<void(bool granted)> completion)
{
    post([this, guard = ContextGuard(context), completion = std::move(completion)](NotificationRecords &records) {
        const AuthorizationStatus status = records.status();
        QMetaObject::invokeMethod(
            this,
            [this, guard, completion, status] {
                if (status != AuthorizationStatus::NotDetermined) {
                    if (guard.isAlive())
                        completion(status == AuthorizationStatus::Authorized);
                    return;
                }
                // Without a presenter nobody can be asked: not granted, and the
                // status stays not determined.
                if (!isSignalConnected(QMetaMethod::fromSignal(&NotificationCenter::consentRequested))) {
                    if (guard.isAlive())
                        completion(false);
                    return;
                }
                // The caller joins the list before the signal, so a presenter that answers inside
                // its slot already finds it. With two requests in a row the first makes the size 1
                // and emits; the second makes it 2 and just waits.
                m_waitingForConsent.push_back({guard, completion});
                if (m_waitingForConsent.size() == 1)
                    emit consentRequested();
            },
            Qt::QueuedConnection);
    });
}

void NotificationCenter::answerConsent(bool allowed)
{
    if (m_waitingForConsent.empty())
        return;
    // The list is emptied now, on the main thread, not when the block runs: a second answer to the
    // same question finds nobody waiting and returns.
    post([this, allowed, waiting = std::exchange(m_waitingForConsent, {})](NotificationRecords &records) {
        // A status set meanwhile (the settings dialog) is the user's later word.
        if (records.status() == AuthorizationStatus::NotDetermined)
            records.setStatus(allowed ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied);
        // Read back rather than taken from the argument: if the dialog stored Denied first and the
        // answer is allow, the status stays Denied and the waiting callers hear false.
        const AuthorizationStatus status = records.status();
        QMetaObject::invokeMethod(
            this,
            [this, waiting, status] {
                // The status goes first, so a completion that reads authorizationStatus() sees the
                // value it is being told about.
                statusChanged(status);
                for (const Waiting &caller : waiting) {
                    if (caller.context.isAlive())
                        caller.completion(status == AuthorizationStatus::Authorized);
                }
            },
            Qt::QueuedConnection);
    });
}

void NotificationCenter::openAppSettings()
{
    emit appSettingsRequested();
}

void NotificationCenter::setNotificationsAllowed(bool allowed)
{
    setAuthorizationStatus(allowed ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied);
}

void NotificationCenter::setAuthorizationStatus(AuthorizationStatus status)
{
    post([this, status](NotificationRecords &records) {
        records.setStatus(status);
        publishStatus(status);
    });
}

void NotificationCenter::add(const NotificationRequest &request, QObject *context,
                             std::function<void(const QString &error)> completion)
{
    post([this, request, guard = ContextGuard(context),
          completion = std::move(completion)](NotificationRecords &records) {
        // Checked on the queue, so a refusal is answered in turn with the requests around it. A
        // refused request touches neither the records nor the delivery; a trigger with hour 24,
        // for example, ends here.
        QString error;
        if (request.identifier.isEmpty())
            error = QStringLiteral("A notification request needs an identifier.");
        else if (!request.trigger.isValid())
            error = QStringLiteral("The trigger of the notification request %1 is not a time of day.")
                        .arg(request.identifier);
        if (error.isEmpty()) {
            records.add(request);
            // Queued before the completion's answer, so the delivery has the new list by the time
            // the caller hears of success.
            publishPending(records);
        }
        if (completion)
            answerOnMain(this, guard, completion, error);
    });
}

void NotificationCenter::removePendingNotificationRequests(const QStringList &identifiers)
{
    post([this, identifiers](NotificationRecords &records) {
        records.remove(identifiers);
        publishPending(records);
    });
}

void NotificationCenter::removeAllPendingNotificationRequests()
{
    post([this](NotificationRecords &records) {
        records.removeAll();
        publishPending(records);
    });
}

void NotificationCenter::getPendingNotificationRequests(
    QObject *context, std::function<void(const QList<NotificationRequest> &)> completion)
{
    post([this, guard = ContextGuard(context), completion = std::move(completion)](NotificationRecords &records) {
        answerOnMain(this, guard, completion, records.pending());
    });
}
