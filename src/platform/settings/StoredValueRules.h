#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// How a stored settings value reads as a typed value. A value of another type
// reads as no value, so each reader falls back to its own default.
namespace StoredValueRules {

// A stored boolean, or a stored number that is exactly 0 or 1.
std::optional<bool> flag(const QVariant &stored);

// A stored number whose value a 64-bit float holds exactly (whole numbers
// qualify while they fit).
std::optional<double> float64(const QVariant &stored);

// A stored whole number, or a stored float that is a whole number in range.
std::optional<qint64> integer(const QVariant &stored);

// A stored text.
std::optional<QString> text(const QVariant &stored);

// A stored list of texts; a list holding anything but texts reads as none.
std::optional<QStringList> textList(const QVariant &stored);

} // namespace StoredValueRules
