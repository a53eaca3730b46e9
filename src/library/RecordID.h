#pragma once

#include <QString>

// A new record id: a random UUID in its upper-case standard form, without braces.
QString newRecordID();
