#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Starts a program (the app with its data root, or a floor) and waits for its
// first-frame line; the time from the process start to that line, in
// seconds, or a negative value when it did not get there.
double launchToFirstFrame(const QString &program, QStringList arguments)
{
    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    arguments.append(QStringLiteral("--print-first-frame"));
    QElapsedTimer clock;
    clock.start();
    app.start(program, arguments);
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

// The build's app, or the one LUNAVENDREL_LAUNCH_APP names (an older build,
// to compare against in runs interleaved with this one's).
QString appBinary()
{
    const QString named = qEnvironmentVariable("LUNAVENDREL_LAUNCH_APP");
    return named.isEmpty() ? QStringLiteral(LUNAVENDREL_APP_BINARY) : named;
}

double appLaunch(const QString &dataRoot)
{
    return launchToFirstFrame(appBinary(), {QStringLiteral("--data-dir"), dataRoot});
}

// What the user waits for on every later launch: from the process start to
// the splash on screen. Each repetition runs, interleaved on the noisy
// machine, the floors (the minimal app, alone and loading our shared
// libraries) and a first launch on a fresh root, to its onboarding on screen
// (its built-in import follows that frame); the counters are their times and
// the ratios the targets name.
void laterLaunchToFirstFrame(benchmark::State &state)
{
    QTemporaryDir root;
    // The first launch imports the built-in catalogue and leaves the
    // onboarding behind; it is not measured.
    if (appLaunch(root.path()) < 0) {
        state.SkipWithError("the app showed no frame");
        return;
    }
    double floor = 0;
    double linkedFloor = 0;
    double first = 0;
    double later = 0;
    for (auto _ : state) {
        QTemporaryDir freshRoot;
        floor = launchToFirstFrame(QStringLiteral(LUNAVENDREL_MINIMAL_BINARY), {});
        later = appLaunch(root.path());
        linkedFloor = launchToFirstFrame(QStringLiteral(LUNAVENDREL_MINIMAL_LINKED_BINARY), {});
        first = appLaunch(freshRoot.path());
        if (floor < 0 || linkedFloor < 0 || later < 0 || first < 0) {
            state.SkipWithError("a program showed no frame");
            return;
        }
        state.SetIterationTime(later);
    }
    state.counters["minimal_ms"] = floor * 1000;
    state.counters["minimal_linked_ms"] = linkedFloor * 1000;
    state.counters["first_ms"] = first * 1000;
    state.counters["later_per_linked"] = later / linkedFloor;
    state.counters["first_per_later"] = first / later;
}
BENCHMARK(laterLaunchToFirstFrame)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace
