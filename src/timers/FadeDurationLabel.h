#pragma once

#include <QString>

// The text of a fade-out duration in seconds: "None" for 0, "N seconds" below
// a minute, "1 minute" for exactly 60 and "N minutes" above, N written as C's
// "%.0f" writes it (halves to even: 0.5 gives "0", 150 s "2 minutes").
QString fadeDurationLabel(float seconds);
