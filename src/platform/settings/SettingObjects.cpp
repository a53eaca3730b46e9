/*
 * Gives QML objects that each stand for one settings key, as a thin layer over a Setting or
 * OptionalSetting. Writes are checked first where QML can pass a value that the key's type does
 * not take, then go to the store. No setter emits: the store's change comes back through the
 * shared relay to StoredSetting, which emits valueChanged() for its own key. A refused write
 * therefore changes nothing, emits nothing and leaves a warning.
 */
#include "platform/settings/SettingObjects.h"

#include "platform/settings/SettingsStore.h"
#include "platform/settings/StoredValueRules.h"

#include <QJSValue>
#include <QQmlInfo>

namespace {

// An invalid QVariant reaches QML as undefined.
template<class Value>
QVariant valueOrUndefined(const OptionalSetting<Value> &setting)
{
    const auto value = setting();
    return value ? QVariant::fromValue(*value) : QVariant();
}

// Undefined and null remove the key; a value that reads by the key's rule is
// stored as its kind; anything else is refused.
template<class Value, class Rule>
void storeOrRemove(const StoredSetting *owner, const OptionalSetting<Value> &setting, const QVariant &value, Rule rule,
                   const char *expected)
{
    // Values that come from a script may arrive wrapped.
    const QVariant given
        = value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    // The test for none comes before the rule, which would refuse undefined and null with a
    // warning instead of removing the key.
    if (!given.isValid() || given.isNull())
        setting.remove();
    else if (const auto typed = rule(given))
        setting.set(*typed);
    else
        qmlWarning(owner) << owner->key() << " takes " << expected << " or undefined, not " << given;
}

} // namespace

StoredSetting::StoredSetting(QStringView key, QObject *parent)
    : QObject(parent)
    , m_key(key.toString())
{
    // Context `this`: a write on another thread reaches QML on this one.
    connect(&SettingsStore::standardChanges(), &StandardSettingsChanges::valueChanged, this,
            [this](const QString &changedKey) {
                // The relay reports changes of all keys, so each object picks out its own.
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
    // 3.0 is stored as 3, while 3.5, NaN and 2^63 give none and are refused.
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
    return valueOrUndefined(m_setting);
}

void OptionalFloatSetting::setValue(const QVariant &value)
{
    // A whole number such as 3 passes as 3.0; the text "3" is refused.
    storeOrRemove(this, m_setting, value, StoredValueRules::float64, "a number");
}

OptionalTextListSetting::OptionalTextListSetting(OptionalSetting<QStringList> setting, QObject *parent)
    : StoredSetting(setting.key, parent)
    , m_setting(setting)
{
}

QVariant OptionalTextListSetting::value() const
{
    return valueOrUndefined(m_setting);
}

void OptionalTextListSetting::setValue(const QVariant &value)
{
    storeOrRemove(this, m_setting, value, StoredValueRules::textList, "a list of texts");
}
