#include "platform/settings/SettingObjects.h"

#include "platform/settings/SettingsStore.h"
#include "platform/settings/StoredValueRules.h"

#include <QJSValue>
#include <QQmlInfo>

namespace {

// Values that come from a script may arrive wrapped.
QVariant unwrapped(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toVariant();
    return value;
}

bool removes(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

} // namespace

StoredSetting::StoredSetting(QStringView key, QObject *parent)
    : QObject(parent)
    , m_key(key.toString())
{
    // Context `this`: a write on another thread reaches QML on this one.
    connect(&SettingsStore::standardChanges(), &StandardSettingsChanges::valueChanged, this,
            [this](const QString &changedKey) {
                if (changedKey == m_key)
                    emit valueChanged();
            });
}

FlagSetting::FlagSetting(Setting<bool> setting, QObject *parent)
    : StoredSetting(setting.key, parent)
    , m_setting(setting)
{
}

IntegerSetting::IntegerSetting(Setting<qint64> setting, QObject *parent)
    : StoredSetting(setting.key, parent)
    , m_setting(setting)
{
}

void IntegerSetting::setValue(double value)
{
    if (const auto whole = StoredValueRules::integer(value))
        m_setting.set(*whole);
    else
        qmlWarning(this) << key() << " takes a whole number, not " << value;
}

TextSetting::TextSetting(Setting<QString> setting, QObject *parent)
    : StoredSetting(setting.key, parent)
    , m_setting(setting)
{
}

OptionalFloatSetting::OptionalFloatSetting(OptionalSetting<double> setting, QObject *parent)
    : StoredSetting(setting.key, parent)
    , m_setting(setting)
{
}

QVariant OptionalFloatSetting::value() const
{
    const auto value = m_setting();
    return value ? QVariant(*value) : QVariant();
}

void OptionalFloatSetting::setValue(const QVariant &value)
{
    const QVariant given = unwrapped(value);
    if (removes(given)) {
        m_setting.remove();
    } else if (const auto number = StoredValueRules::float64(given)) {
        m_setting.set(*number);
    } else {
        qmlWarning(this) << key() << " takes a number or undefined, not " << given;
    }
}

OptionalTextListSetting::OptionalTextListSetting(OptionalSetting<QStringList> setting, QObject *parent)
    : StoredSetting(setting.key, parent)
    , m_setting(setting)
{
}

QVariant OptionalTextListSetting::value() const
{
    const auto value = m_setting();
    return value ? QVariant(*value) : QVariant();
}

void OptionalTextListSetting::setValue(const QVariant &value)
{
    const QVariant given = unwrapped(value);
    if (removes(given)) {
        m_setting.remove();
    } else if (const auto texts = StoredValueRules::textList(given)) {
        m_setting.set(*texts);
    } else {
        qmlWarning(this) << key() << " takes a list of texts or undefined, not " << given;
    }
}
