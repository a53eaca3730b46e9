#pragma once

#include <QString>

#include <functional>

// The app's console: UTF-8 lines. Its lines for people (errors, the
// delegate's payload lines) go to standard error; standard output carries
// only what a caller reads (the help, the version, the first-frame line).
// Tests can capture what is printed by installing a sink.
namespace Console {

// Prints one line followed by a newline on standard error.
void printLine(const QString &line);

// Prints the standard error line on standard error: an empty line,
// "❌ Error: " and the description, then an empty line.
void printError(const QString &description);

// Prints one line followed by a newline on standard output.
void printOutput(const QString &line);

// Replaces both streams as the destination of every print; an empty
// function restores them. Returns the previous sink.
using Sink = std::function<void(const QString &text)>;
Sink setSink(Sink sink);

} // namespace Console
