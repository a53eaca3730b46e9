/*
 * Turns the pending requests into shown notifications and sounds from a single timer on the main
 * thread. setPending and each wake-up lead to reschedule, which deals with the stretch from
 * m_handledUntil to now, passes due requests to deliver and arms the timer again. deliver asks the
 * delegate while the app is in front, present hands the result to DesktopNotifications or
 * playSound, and open later finds the clicked notification in m_shown by the server's id. One-time
 * requests that came due are removed from the centre.
 */
#include "platform/notifications/NotificationDelivery.h"

#include "platform/bundle/Bundle.h"
#include "platform/notifications/AudioFileSoundPlayer.h"
#include "platform/notifications/NextFireDate.h"
#include "platform/notifications/NotificationCenter.h"

#include <QFileInfo>

#include <algorithm>

namespace {

QString packagedSound(const QString &soundName)
{
    if (soundName.isEmpty())
        return {};
    // QFileInfo only splits the name here: "chime.soft.wav" becomes "chime.soft" and "wav".
    const QFileInfo name(soundName);
    return Bundle::path(name.completeBaseName(), name.suffix());
}

} // namespace

NotificationDelivery::NotificationDelivery(NotificationCenter &center, Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_center(center)
    , m_dependencies(std::move(dependencies))
    , m_desktop(m_dependencies.sessionBus)
    , m_handledUntil(m_dependencies.now())
{
    m_timer.setSingleShot(true);
    // A coarse timer may be off by up to 5%, about 3 seconds on a one-minute wait.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &NotificationDelivery::reschedule);
    connect(&m_desktop, &DesktopNotifications::defaultActionInvoked, this, &NotificationDelivery::open);
    connect(&m_desktop, &DesktopNotifications::closed, this, [this](uint id) { m_shown.remove(id); });
    // Naming the service makes the bus deliver only logind's own signal.
    if (m_dependencies.systemBus.isConnected())
        m_dependencies.systemBus.connect(QStringLiteral("org.freedesktop.login1"),
                                         QStringLiteral("/org/freedesktop/login1"),
                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                         QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
}

NotificationDelivery::~NotificationDelivery() = default;

void NotificationDelivery::setPending(const QList<NotificationRequest> &pending)
{
    m_pending = pending;
    reschedule();
}

void NotificationDelivery::reschedule()
{
    const QDateTime now = m_dependencies.now();
    // Clocks set back bring their times round again.
    m_handledUntil = std::min(m_handledUntil, now);
    const QTimeZone zone = m_dependencies.timeZone();
    std::optional<QDateTime> next;
    QStringList firedOnce;
    for (const NotificationRequest &request : std::as_const(m_pending)) {
        auto fire = nextFireDate(request.trigger, m_handledUntil, zone);
        if (fire && *fire <= now) {
            // A fire of 09:00:00 found at 09:01:30 is 90 seconds late and shown if authorised;
            // found at 09:05:00 it is 300 seconds late and not shown. Either way a one-time
            // request is used up, and a repeating one moves on to its next fire from now.
            if (fire->secsTo(now) <= maximumLateness.count()
                && m_center.authorizationStatus() == AuthorizationStatus::Authorized)
                deliver(request);
            if (!request.trigger.repeats) {
                firedOnce.append(request.identifier);
                continue;
            }
            fire = nextFireDate(request.trigger, now, zone);
        }
        if (fire && (!next || *fire < *next))
            next = fire;
    }
    m_handledUntil = now;
    if (!firedOnce.isEmpty()) {
        // Dropped here at once, because the centre's own removal goes through its queue and its
        // new list arrives later. The identifiers were gathered first, as removing inside the loop
        // would disturb the iteration.
        m_pending.removeIf([&](const NotificationRequest &request) { return firedOnce.contains(request.identifier); });
        m_center.removePendingNotificationRequests(firedOnce);
    }
    const qint64 recheck = m_dependencies.recheckInterval.count();
    // With a one-minute recheck, a fire in 20 seconds gives 20000 ms; one in five minutes, or none
    // at all, gives 60000.
    m_timer.start(int(next ? std::clamp(now.msecsTo(*next), qint64(0), recheck) : recheck));
}

void NotificationDelivery::prepareForSleep(bool isGoingToSleep)
{
    if (!isGoingToSleep)
        reschedule();
}

void NotificationDelivery::deliver(const NotificationRequest &request)
{
    const Notification notification{request.identifier, {}};
    NotificationCenterDelegate *delegate = m_center.delegate();
    if (!m_dependencies.isAppInFront() || !delegate) {
        present(request, NotificationPresentationOption::Banner | NotificationPresentationOption::Sound, false);
        return;
    }
    // The delegate may answer on another thread.
    delegate->willPresentNotification(notification, [this, request](NotificationPresentationOptions options) {
        QMetaObject::invokeMethod(this, [this, request, options] { present(request, options, true); });
    });
}

void NotificationDelivery::present(const NotificationRequest &request, NotificationPresentationOptions options,
                                   bool isAppInFront)
{
    const QString sound = options.testFlag(NotificationPresentationOption::Sound)
        ? packagedSound(request.content.soundName)
        : QString();
    const bool isShown
        = options.testAnyFlags(NotificationPresentationOption::Banner | NotificationPresentationOption::Alert
                               | NotificationPresentationOption::List);
    if (!isShown) {
        if (!sound.isEmpty())
            playSound(sound);
        return;
    }
    // In front, the app sounds its notifications itself.
    const DesktopNotifications::Shown shown{request.content.title, request.content.body,
                                            isAppInFront ? QString() : sound};
    const Notification notification{request.identifier, {}};
    // An id of 0 is not recorded, so no click can lead back to it. The sound is played here when
    // the server reports that it does not play it, whatever the id.
    m_desktop.show(shown, [this, notification, sound](uint id, bool playsSound) {
        if (id != 0)
            m_shown.insert(id, notification);
        if (!sound.isEmpty() && !playsSound)
            playSound(sound);
    });
}

void NotificationDelivery::playSound(const QString &filePath)
{
    if (!m_soundPlayer) {
        m_soundPlayer = m_dependencies.makeSoundPlayer ? m_dependencies.makeSoundPlayer()
                                                       : std::make_unique<AudioFileSoundPlayer>();
    }
    m_soundPlayer->play(filePath);
}

void NotificationDelivery::open(uint id)
{
    const auto shown = m_shown.constFind(id);
    if (shown == m_shown.cend())
        return;
    if (NotificationCenterDelegate *delegate = m_center.delegate())
        delegate->didReceiveNotificationResponse({*shown}, [] {});
    emit activationRequested();
}
