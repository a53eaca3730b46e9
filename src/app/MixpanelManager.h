#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// Sends usage events to the product-analytics client.
class MixpanelManager
{
public:
    MixpanelManager() = delete;

    // Hands the event to the client on a background thread and returns at
    // once. Callable from any thread; the outcome is never reported.
    static void track(const QString &event, const std::optional<QVariantMap> &properties = std::nullopt);
};

// While one exists, tracked events are recorded here instead of being sent:
// for tests. Recorders nest; the newest records. Make and read it on one
// thread; track may be called from any.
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
    // Records the event in the newest recorder; false when there is none.
    static bool record(const QString &event, const std::optional<QVariantMap> &properties);

    QList<Event> m_events;
    AnalyticsRecorder *m_previous;
};
