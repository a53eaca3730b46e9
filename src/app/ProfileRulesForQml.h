#pragma once

#include "engine/MixerEngine.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// What the profile and legal screens do, for QML: the rules of ProfileRules
// on the current time and locale, and the pages they open.
class ProfileRulesForQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ProfileRules)
    QML_SINGLETON

public:
    using QObject::QObject;

    // `storedTime` is the value of "bedtimeReminderTime": seconds, or undefined.
    Q_INVOKABLE QString bedtimeReminderText(const QVariant &storedTime) const;
    Q_INVOKABLE bool updateOutsideAudio(MixerEngine *engine, bool isAllowed) const;
    Q_INVOKABLE void openSupportPage() const;
    Q_INVOKABLE void openLegalPage() const;
};
