/*
 * Runs a client process under a local event loop, since a blocking wait would leave the client's
 * calls to this process unanswered. A client that cannot start or has to be killed gives the
 * default result, with exit code -1.
 */
#include "BusClient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

BusClientResult runBusClient(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // A safety net against a hung client, not a time limit of the test.
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return {};
    // A short client may have finished during waitForStarted(). Its quit() then came before exec()
    // and had no effect, so entering the loop would wait out the whole timer.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).trimmed()};
}

QString uniqueBusNameSuffix()
{
    static int counter = 0;
    // The process id separates processes and the counter separates calls within one, as in
    // test1234x1 and test1234x2.
    return QStringLiteral("test%1x%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}
