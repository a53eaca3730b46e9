/*
 * Binds one settings key to a QML property without keeping a copy of its value. value() asks the
 * store at each read and lets the type of the default choose the rule. setValue() only writes; the
 * store's own signal comes back as valueChanged().
 */
#include "platform/settings/AppStorage.h"

#include "platform/settings/SettingsStore.h"
#include "platform/settings/StoredValueRules.h"

AppStorage::AppStorage(QObject *parent)
    : QObject(parent)
{
    connect(&SettingsStore::standard(), &SettingsStore::valueChanged, this, [this](const QString &changedKey) {
        if (changedKey == m_key)
            emit valueChanged();
    });
}

QString AppStorage::key() const
{
    return m_key;
}

void AppStorage::setKey(const QString &key)
{
    if (key == m_key)
        return;
    m_key = key;
    emit keyChanged();
    // Another key may hold another value, so bindings to value have to read again.
    emit valueChanged();
}

QVariant AppStorage::defaultValue() const
{
    return m_defaultValue;
}

void AppStorage::setDefaultValue(const QVariant &defaultValue)
{
    if (defaultValue == m_defaultValue)
        return;
    m_defaultValue = defaultValue;
    emit defaultValueChanged();
    emit valueChanged();
}

QVariant AppStorage::value() const
{
    const QVariant stored = SettingsStore::standard().value(m_key);
    std::optional<QVariant> typed;
    // With a whole-number default of 5, a stored 7.0 reads as 7, while a stored 7.5 gives the
    // default, 5.
    switch (m_defaultValue.typeId()) {
    case QMetaType::Bool:
        if (const auto v = StoredValueRules::flag(stored))
            typed = *v;
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
        if (const auto v = StoredValueRules::integer(stored))
            typed = *v;
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        if (const auto v = StoredValueRules::float64(stored))
            typed = *v;
        break;
    case QMetaType::QString:
        if (const auto v = StoredValueRules::text(stored))
            typed = *v;
        break;
    default:
        // With no default, or one of another type, a present value is returned as it is stored.
        if (stored.isValid())
            typed = stored;
        break;
    }
    return typed.value_or(m_defaultValue);
}

void AppStorage::setValue(const QVariant &value)
{
    SettingsStore::standard().setValue(m_key, value);
}
