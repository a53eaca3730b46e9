#pragma once

#include <QString>
#include <QStringList>

// Runs a D-Bus client program (playerctl, gdbus) to its end while this
// process keeps serving the bus, so the client can talk to objects of the
// test itself.
struct BusClientResult
{
    int exitCode = -1;
    QString output;
};

BusClientResult runBusClient(const QString &program, const QStringList &arguments);

// A session-bus name part that no other test process uses.
QString uniqueBusNameSuffix();
