/*
 * Carries typed reads and writes of setting keys to the standard store, looked up anew at each
 * call; the readAs() overloads tie each type to its StoredValueRules check.
 */
#include "platform/settings/Setting.h"

#include "platform/settings/SettingsStore.h"
#include "platform/settings/StoredValueRules.h"

namespace {

// The unnamed pointer only selects the overload, since a return type cannot; the caller passes
// null and it is not read.
std::optional<bool> readAs(const QVariant &stored, bool *)
{
    return StoredValueRules::flag(stored);
}

std::optional<qint64> readAs(const QVariant &stored, qint64 *)
{
    return StoredValueRules::integer(stored);
}

std::optional<double> readAs(const QVariant &stored, double *)
{
    return StoredValueRules::float64(stored);
}

std::optional<QString> readAs(const QVariant &stored, QString *)
{
    return StoredValueRules::text(stored);
}

std::optional<QStringList> readAs(const QVariant &stored, QStringList *)
{
    return StoredValueRules::textList(stored);
}

} // namespace

template<class Value>
std::optional<Value> OptionalSetting<Value>::operator()() const
{
    return readAs(SettingsStore::standard().value(key.toString()), static_cast<Value *>(nullptr));
}

template<class Value>
void OptionalSetting<Value>::set(const Value &value) const
{
    SettingsStore::standard().setValue(key.toString(), QVariant::fromValue(value));
}

template<class Value>
void OptionalSetting<Value>::remove() const
{
    SettingsStore::standard().remove(key.toString());
}

// The template bodies are in this file alone, so a new type needs a line here, its extern twin in
// the header and a readAs() overload.
template struct OptionalSetting<bool>;
template struct OptionalSetting<qint64>;
template struct OptionalSetting<double>;
template struct OptionalSetting<QString>;
template struct OptionalSetting<QStringList>;
