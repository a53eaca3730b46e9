#pragma once

#include <QString>

#include <cstddef>
#include <optional>

// The case of the enumeration whose raw value is exactly the text, or no value.
// Each enumeration specialises it next to its own rawValue.
template<class Enumeration>
std::optional<Enumeration> fromRawValue(const QString &rawValue);

// The case among allCases whose rawValue is exactly the text, or no value.
template<class Enumeration, size_t count>
std::optional<Enumeration> caseWithRawValue(const QString &text, const Enumeration (&allCases)[count])
{
    for (Enumeration candidate : allCases) {
        if (rawValue(candidate) == text)
            return candidate;
    }
    return std::nullopt;
}
