#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Starts the app on the data root and waits for its first-frame line; the
// time from the process start to that line, in seconds, or a negative value
// when the app did not get there.
double launchToFirstFrame(const QString &dataRoot)
{
    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    app.start(QStringLiteral(LUNAVENDREL_APP_BINARY),
              {QStringLiteral("--data-dir"), dataRoot, QStringLiteral("--print-first-frame")});
    double seconds = -1;
    QByteArray output;
    while (app.waitForReadyRead(30000)) {
        output += app.readAllStandardOutput();
        if (output.contains("first frame\n")) {
            seconds = double(clock.nsecsElapsed()) / 1e9;
            break;
        }
    }
    app.kill();
    app.waitForFinished();
    return seconds;
}

// What the user waits for on every later launch: from the process start to
// the splash on screen.
void laterLaunchToFirstFrame(benchmark::State &state)
{
    QTemporaryDir root;
    // The first launch imports the built-in catalogue and leaves the
    // onboarding behind; it is not measured.
    if (launchToFirstFrame(root.path()) < 0) {
        state.SkipWithError("the app showed no frame");
        return;
    }
    for (auto _ : state) {
        const double seconds = launchToFirstFrame(root.path());
        if (seconds < 0) {
            state.SkipWithError("the app showed no frame");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(laterLaunchToFirstFrame)->UseManualTime()->Iterations(1)->Repetitions(11)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace
