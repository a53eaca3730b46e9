#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs pactl against the test's own sound server and returns what it printed,
// trimmed (a loaded module's index, the default sink's name; empty on failure).
inline QString pactl(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("pactl"), arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}
