#pragma once

#include "platform/settings/SettingObjects.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"

#include <QObject>
#include <QQmlEngine>

// The user-defaults keys for QML, one typed property per key of
// UserDefaultsKeys.h: `UserDefaults.appOpenCount.value` reads the key,
// `UserDefaults.isHapticTouchEnabled.value = false` writes it, and bindings
// follow every change of the key. A row that takes an object with a `value`
// (ToggleView) takes the property itself. A write that does not reach the
// disk is told by writeFailed, on the main thread, whoever wrote.
class UserDefaultsSingleton : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(UserDefaults)
    QML_SINGLETON

#define LUNAVENDREL_SETTING_PROPERTY(kind, name, ...) Q_PROPERTY(kind##Setting *name READ name CONSTANT)
    LUNAVENDREL_USER_DEFAULTS(LUNAVENDREL_SETTING_PROPERTY)
#undef LUNAVENDREL_SETTING_PROPERTY

public:
    explicit UserDefaultsSingleton(QObject *parent = nullptr)
        : QObject(parent)
    {
        connect(&SettingsStore::standardChanges(), &StandardSettingsChanges::writeFailed, this,
                &UserDefaultsSingleton::writeFailed);
    }

#define LUNAVENDREL_SETTING_GETTER(kind, name, ...) \
    kind##Setting *name() const \
    { \
        return m_##name; \
    }
    LUNAVENDREL_USER_DEFAULTS(LUNAVENDREL_SETTING_GETTER)
#undef LUNAVENDREL_SETTING_GETTER

signals:
    // The description of a settings write's error.
    void writeFailed(const QString &description);

private:
#define LUNAVENDREL_SETTING_MEMBER(kind, name, ...) \
    kind##Setting *m_##name = new kind##Setting(UserDefaults::name, this);
    LUNAVENDREL_USER_DEFAULTS(LUNAVENDREL_SETTING_MEMBER)
#undef LUNAVENDREL_SETTING_MEMBER
};
