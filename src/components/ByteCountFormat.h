#pragma once

#include <QString>

// A byte count as text in decimal units: "999 Bytes", "1.50 KB", "1000.00 MB",
// "5000.00 GB". The decimal point is "." in every locale.
QString formatByteCount(qint64 count);
