#pragma once

#include <QString>
#include <QVariant>

// The default printed form of values on the console: texts bare at the top
// level and quoted inside collections, dictionaries as ["key": value, ...]
// with their keys in order ([:] when empty), lists as [a, b], numbers in
// their shortest exact form, flags as true/false and an absent value as nil; any other value in its text form.
namespace TextualForm {

QString describe(const QVariant &value);

} // namespace TextualForm
