/*
 * Keeps analytics events in a SQLite table up to a maximum number of rows, and a lasting random id
 * in a second table. The methods find the database by the connection name, which must be the
 * queue's own; Qt ties a connection to the thread that made it, so the queue is made, used and
 * destroyed on one thread. oldest only reads: rows leave through remove or when append goes over
 * the maximum.
 */
#include "platform/hosted/AnalyticsQueue.h"

#include "platform/files/DataRootFiles.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

AnalyticsQueue::AnalyticsQueue(const QString &filePath, const QString &connectionName, int maximumEvents)
    : m_connectionName(connectionName)
    , m_maximumEvents(maximumEvents)
{
    // SQLite follows links: the file is opened only when no link leads to it.
    QString reason;
    // The empty suffix stands for the database itself, the others for the files SQLite keeps
    // beside it. When the file cannot be used the events are held in memory and end with the
    // queue.
    if (!DataRootFiles::isReachable(filePath, {"", "-wal", "-shm", "-journal"}, &reason) || !open(filePath))
        open(QStringLiteral(":memory:"));
}

AnalyticsQueue::~AnalyticsQueue()
{
    // The false keeps Qt from opening a closed connection just to close it. The handle is a
    // temporary that is gone before removeDatabase, which needs the connection to be out of use.
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool AnalyticsQueue::open(const QString &databaseName)
{
    // A first open that failed leaves its connection registered, and the name must be free before
    // the database in memory takes it.
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    database.setDatabaseName(databaseName);
    if (!database.open())
        return false;
    QSqlQuery query(database);
    // Each event is its own commit; with the write-ahead log at normal sync a
    // commit survives the app being killed, without a disk flush per event.
    return query.exec(QStringLiteral("PRAGMA journal_mode=WAL"))
        && query.exec(QStringLiteral("PRAGMA synchronous=NORMAL"))
        && query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                     "name TEXT NOT NULL, properties TEXT NOT NULL, time INTEGER NOT NULL, "
                                     "insert_id TEXT NOT NULL)"))
        && query.exec(
            QStringLiteral("CREATE TABLE IF NOT EXISTS identity (key TEXT PRIMARY KEY, value TEXT NOT NULL)"));
}

void AnalyticsQueue::append(const QueuedAnalyticsEvent &event)
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName));
    query.prepare(QStringLiteral("INSERT INTO events (name, properties, time, insert_id) VALUES (?, ?, ?, ?)"));
    query.addBindValue(event.name);
    query.addBindValue(QString::fromUtf8(event.propertiesJson));
    query.addBindValue(event.timeMs);
    query.addBindValue(event.insertId);
    query.exec();

    // OFFSET skips the newest rows up to the maximum, and the row found next goes with all older
    // ones. With a maximum of 3 and ids 1 to 5 the subquery gives 2, so 1 and 2 are deleted. With
    // 3 rows or fewer it gives NULL and nothing is deleted.
    query.prepare(
        QStringLiteral("DELETE FROM events WHERE id <= (SELECT id FROM events ORDER BY id DESC LIMIT 1 OFFSET ?)"));
    query.addBindValue(m_maximumEvents);
    query.exec();
}

QList<QueuedAnalyticsEvent> AnalyticsQueue::oldest(int count) const
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName));
    query.prepare(QStringLiteral("SELECT id, name, properties, time, insert_id FROM events ORDER BY id LIMIT ?"));
    query.addBindValue(count);
    query.exec();
    QList<QueuedAnalyticsEvent> events;
    while (query.next()) {
        // The values are read by position, so the columns of the SELECT and the members of
        // QueuedAnalyticsEvent must keep the same order.
        events.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString().toUtf8(),
                       query.value(3).toLongLong(), query.value(4).toString()});
    }
    return events;
}

void AnalyticsQueue::remove(const QList<qint64> &rowIds)
{
    QSqlDatabase database = QSqlDatabase::database(m_connectionName);
    // One transaction makes a single commit of all the deletes instead of one for each row.
    database.transaction();
    QSqlQuery query(database);
    query.prepare(QStringLiteral("DELETE FROM events WHERE id = ?"));
    for (qint64 rowId : rowIds) {
        query.addBindValue(rowId);
        query.exec();
    }
    database.commit();
}

int AnalyticsQueue::count() const
{
    QSqlQuery query(QStringLiteral("SELECT COUNT(*) FROM events"), QSqlDatabase::database(m_connectionName));
    // A query that fails counts as 0 as well.
    return query.next() ? query.value(0).toInt() : 0;
}

QString AnalyticsQueue::distinctId()
{
    QSqlDatabase database = QSqlDatabase::database(m_connectionName);
    QSqlQuery query(database);
    // The id is made at the first call and read back afterwards; with the database in memory it
    // lasts only as long as the queue.
    query.prepare(QStringLiteral("SELECT value FROM identity WHERE key = 'distinct_id'"));
    if (query.exec() && query.next())
        return query.value(0).toString();
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    query.prepare(QStringLiteral("INSERT INTO identity (key, value) VALUES ('distinct_id', ?)"));
    query.addBindValue(id);
    query.exec();
    return id;
}
