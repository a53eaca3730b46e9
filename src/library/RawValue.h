#pragma once

#include <QString>

#include <optional>

// The case of the enumeration whose raw value is exactly the text, or no value.
// Each enumeration specialises it next to its own rawValue.
template<class Enumeration>
std::optional<Enumeration> fromRawValue(const QString &rawValue);
