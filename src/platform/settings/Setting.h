#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <type_traits>

// A key of the standard user-defaults store and the type its value reads as:
// a flag (bool), a whole number (qint64), a float (double), a text (QString)
// or a list of texts (QStringList). Every read goes to the store and keeps no
// copy; a value stored with another type, by the rules of StoredValueRules,
// reads as missing.
template<class Value>
struct OptionalSetting
{
    QStringView key;

    // The stored value, or none while the key is missing or holds another type.
    std::optional<Value> operator()() const;
    void set(const Value &value) const;
    void remove() const;
};

// A key that reads as its default while it is missing or holds another type.
template<class Value>
struct Setting
{
    // A text's default is a literal, so that declarations stay constexpr.
    using Default = std::conditional_t<std::is_same_v<Value, QString>, QStringView, Value>;

    QStringView key;
    Default defaultValue;

    Value operator()() const
    {
        if (auto value = OptionalSetting<Value>{key}())
            return *std::move(value);
        if constexpr (std::is_same_v<Value, QString>)
            return defaultValue.toString();
        else
            return defaultValue;
    }
    void set(const Value &value) const { OptionalSetting<Value>{key}.set(value); }
};

extern template struct OptionalSetting<bool>;
extern template struct OptionalSetting<qint64>;
extern template struct OptionalSetting<double>;
extern template struct OptionalSetting<QString>;
extern template struct OptionalSetting<QStringList>;
