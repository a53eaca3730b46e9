#include "platform/hosted/ProductAnalytics.h"

#include "platform/Guarded.h"
#include "platform/files/DataLocations.h"
#include "platform/hosted/AnalyticsSender.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <atomic>

namespace {

Guarded<std::shared_ptr<ProductAnalytics>> &mainInstanceSlot()
{
    static Guarded<std::shared_ptr<ProductAnalytics>> instance;
    return instance;
}

// A property value as the service reads it. The service takes a date as
// "YYYY-MM-DDTHH:MM:SS" in UTC; a local time written without its offset, as
// JSON conversion would write it, would be read hours off.
QVariant wireValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime().toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    case QMetaType::QVariantList: {
        QVariantList items = value.toList();
        for (QVariant &item : items)
            item = wireValue(item);
        return items;
    }
    default:
        return value;
    }
}

QByteArray propertiesJson(const QVariantMap &properties)
{
    QJsonObject json;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        json.insert(it.key(), QJsonValue::fromVariant(wireValue(it.value())));
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

} // namespace

ProductAnalytics::ProductAnalytics(Options options)
    : m_clock(options.clock ? options.clock : AnalyticsClock::system())
{
    const QString directory = options.storageDirectory.isEmpty()
        ? DataLocations::libraryDirectory() + QStringLiteral("/Application Support/Analytics")
        : options.storageDirectory;
    AnalyticsSenderSettings settings{
        options.projectToken,
        options.flushInterval.count(),
        queueFile(directory, options.projectToken),
        options.instanceName,
        options.maximumQueuedEvents,
        std::move(options.serverAddress),
        m_clock,
    };
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("analytics ") + options.instanceName);
    m_sender = new AnalyticsSender(std::move(settings));
    m_sender->moveToThread(m_thread);
    QObject::connect(m_thread, &QThread::started, m_sender, &AnalyticsSender::start);
    m_thread->start(QThread::LowPriority);
}

ProductAnalytics::~ProductAnalytics()
{
    // The queue's database connection belongs to the sender's thread: it is
    // closed there.
    QMetaObject::invokeMethod(
        m_sender, [sender = m_sender] { delete sender; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

std::shared_ptr<ProductAnalytics> ProductAnalytics::initialize(Options options)
{
    auto instance = std::make_shared<ProductAnalytics>(std::move(options));
    // A replaced instance ends outside the lock: ending it waits for its sender.
    mainInstanceSlot().exchange(instance);
    return instance;
}

std::shared_ptr<ProductAnalytics> ProductAnalytics::mainInstance()
{
    return mainInstanceSlot().get();
}

void ProductAnalytics::releaseMainInstance()
{
    mainInstanceSlot().exchange(nullptr);
}

void ProductAnalytics::track(const QString &event, const std::optional<QVariantMap> &properties)
{
    QueuedAnalyticsEvent queued;
    queued.name = event;
    queued.propertiesJson = propertiesJson(properties.value_or(QVariantMap()));
    queued.timeMs = m_clock->nowMs();
    queued.insertId = QUuid::createUuid().toString(QUuid::Id128);
    QMetaObject::invokeMethod(
        m_sender, [sender = m_sender, queued] { sender->enqueue(queued); }, Qt::QueuedConnection);
}

struct ProductAnalytics::PendingFlush::State
{
    QSemaphore finished;
    std::atomic<bool> sent = false;
};

bool ProductAnalytics::PendingFlush::waitUntil(std::chrono::steady_clock::time_point deadline) const
{
    const auto left
        = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (!m_state->finished.tryAcquire(1, int(std::max<qint64>(0, left.count()))))
        return false;
    m_state->finished.release(); // a later wait sees the same outcome
    return m_state->sent;
}

ProductAnalytics::PendingFlush ProductAnalytics::flush()
{
    PendingFlush pending;
    pending.m_state = std::make_shared<PendingFlush::State>();
    // Queued behind every earlier event on the sender's thread.
    QMetaObject::invokeMethod(
        m_sender,
        [sender = m_sender, state = pending.m_state] {
            sender->flush([state](bool ok) {
                state->sent = ok;
                state->finished.release();
            });
        },
        Qt::QueuedConnection);
    return pending;
}

bool ProductAnalytics::flushAndWait(std::chrono::milliseconds timeout)
{
    return flush().waitUntil(std::chrono::steady_clock::now() + timeout);
}

QString ProductAnalytics::queueFile(const QString &storageDirectory, const QString &projectToken)
{
    // A digest keeps the token out of the file name and any character of it
    // out of the path.
    const QByteArray digest
        = QCryptographicHash::hash(projectToken.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return QDir(storageDirectory).filePath(QString::fromLatin1(digest) + QStringLiteral(".sqlite"));
}
