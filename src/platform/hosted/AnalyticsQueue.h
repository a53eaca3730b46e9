#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// An event waiting to be sent: its name, the caller's properties as compact
// JSON, when it was tracked and the id that lets the service drop a repeat.
struct QueuedAnalyticsEvent
{
    qint64 rowId = 0;
    QString name;
    QByteArray propertiesJson;
    qint64 timeMs = 0;
    QString insertId;
};

// The events not yet sent, kept in an SQLite file so that they survive an exit
// or a kill, together with the distinct id of this installation. Used from one
// thread only. When the file cannot be opened the queue lives in memory.
class AnalyticsQueue
{
public:
    AnalyticsQueue(const QString &filePath, const QString &connectionName, int maximumEvents);
    ~AnalyticsQueue();

    AnalyticsQueue(const AnalyticsQueue &) = delete;
    AnalyticsQueue &operator=(const AnalyticsQueue &) = delete;

    // Appends one event; beyond the maximum the oldest events are dropped.
    void append(const QueuedAnalyticsEvent &event);

    // The oldest events, at most count of them.
    QList<QueuedAnalyticsEvent> oldest(int count) const;

    // Removes the events with these row ids.
    void remove(const QList<qint64> &rowIds);

    int count() const;

    // A random id made on first use and kept with the queue.
    QString distinctId();

private:
    bool open(const QString &databaseName);

    const QString m_connectionName;
    const int m_maximumEvents;
};
