#pragma once

#include "platform/store/EntityDescription.h"

#include <QVariant>

#include <optional>

class SqliteStatement;

// How attribute values are held in SQLite columns: text as TEXT, dates as
// INTEGER milliseconds since 1970 UTC, lists and dictionaries as JSON TEXT,
// flags as INTEGER 0/1, numbers as REAL (a 32-bit float widens to a double
// and narrows back exactly). An unset attribute is NULL.
namespace ValueCoding {

void bind(SqliteStatement &statement, int parameter, const AttributeDescription &attribute, const QVariant &value);

// No value when the column holds something this attribute cannot be read from.
std::optional<QVariant> read(const SqliteStatement &statement, int column, const AttributeDescription &attribute);

} // namespace ValueCoding
