#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>

// MixpanelManager for QML: MixpanelManager.track("Changed Sounds Layout",
// { "Layout": "listed" }). Property values are texts, numbers, Date objects
// and arrays of texts; they reach the client as the same values a C++ caller
// passes.
class MixpanelManagerSingleton : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MixpanelManager)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void track(const QString &event) const;
    Q_INVOKABLE void track(const QString &event, const QVariantMap &properties) const;
};
