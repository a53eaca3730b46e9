#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The rules of ProfileRules for QML, on the current time and locale.
class ProfileRulesForQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ProfileRules)
    QML_SINGLETON

public:
    using QObject::QObject;

    // `storedTime` is the value of "bedtimeReminderTime": seconds, or undefined.
    Q_INVOKABLE QString bedtimeReminderText(const QVariant &storedTime) const;
};
