#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// Sends usage events to the product-analytics client. Property values are
// texts, numbers, dates (QDateTime) and lists of texts.
class MixpanelManager
{
public:
    MixpanelManager() = delete;

    // Hands the event to the client on a background thread and returns at
    // once. Callable from any thread; the outcome is never reported.
    static void track(const QString &event, const std::optional<QVariantMap> &properties = std::nullopt);
};

// While one exists, events given to MixpanelManager::track are recorded here,
// as they were given, instead of being sent: for tests. Recorders nest; the
// newest records. Events may come from any thread.
class AnalyticsRecorder
{
public:
    struct Event
    {
        QString name;
        std::optional<QVariantMap> properties;
    };

    AnalyticsRecorder();
    ~AnalyticsRecorder();
    AnalyticsRecorder(const AnalyticsRecorder &) = delete;
    AnalyticsRecorder &operator=(const AnalyticsRecorder &) = delete;

    QList<Event> events() const;
    void clear();

private:
    friend class MixpanelManager;
    QList<Event> m_events;
    AnalyticsRecorder *m_previous;
};
