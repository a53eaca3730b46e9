#pragma once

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
