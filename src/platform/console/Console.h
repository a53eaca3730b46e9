#pragma once

#include <QString>

#include <functional>

// The app's console: UTF-8 lines on standard output. Tests can capture what is
// printed by installing a sink.
namespace Console {

// Prints one line followed by a newline.
void printLine(const QString &line);

// Prints the standard error line: an empty line, "❌ Error: " and the
// description, then an empty line.
void printError(const QString &description);

// Replaces standard output as the destination of every print; an empty
// function restores standard output. Returns the previous sink.
using Sink = std::function<void(const QString &text)>;
Sink setSink(Sink sink);

} // namespace Console
