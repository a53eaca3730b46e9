/*
 * Turns the command line into a LaunchOptions value, or into an error text when an argument is
 * unknown, stray or malformed. One struct holds the option descriptions, and both parsing and the
 * help text are built from it, so the two can't drift apart. Parsing stops at the first problem,
 * and a help or version request returns before the values of the other options are read.
 */
#include "app/LaunchOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cmath>

namespace {

// The app's options, described for the help.
struct LaunchOptionsParser
{
    // Runs after the option members below are initialised, so they can already be handed to the
    // parser here.
    LaunchOptionsParser()
    {
        // A single dash then works for long names too: -data-dir is read as --data-dir, not as a
        // cluster of one-letter options.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QStringLiteral("Mix ambient sounds to fall asleep to."));
        parser.addOptions({help, version, dataDir, screenshot, after, servicesConfig, device, printFirstFrame});
    }

    QCommandLineParser parser;
    // Not addHelpOption(): its --help-all lists Qt's options only from process(), which exits.
    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options.")};
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information.")};
    const QCommandLineOption dataDir{QStringLiteral("data-dir"), QStringLiteral("Data root."), QStringLiteral("DIR")};
    const QCommandLineOption screenshot{QStringLiteral("screenshot"),
                                        QStringLiteral("Save the window as a PNG and quit."), QStringLiteral("FILE")};
    const QCommandLineOption after{QStringLiteral("after"), QStringLiteral("Seconds before the screenshot."),
                                   QStringLiteral("SECONDS")};
    const QCommandLineOption servicesConfig{
        QStringLiteral("services-config"),
        QStringLiteral("Hosted-service configuration to use instead of the package's."), QStringLiteral("FILE")};
    const QCommandLineOption device{
        QStringLiteral("device"),
        QStringLiteral("Phone screen to show: %1.").arg(DeviceProfile::names().join(QStringLiteral(", "))),
        QStringLiteral("CLASS")};
    const QCommandLineOption printFirstFrame{
        QStringLiteral("print-first-frame"),
        QStringLiteral("Print a line once the first frame is on screen (launch timing).")};
};

} // namespace

std::optional<LaunchOptions> parseLaunchOptions(const QStringList &arguments, QString *error)
{
    LaunchOptionsParser described;
    QCommandLineParser &parser = described.parser;

    // QCommandLineParser skips the first entry as the program name; without this one the first
    // real argument would be lost.
    QStringList withProgram = arguments;
    withProgram.prepend(QStringLiteral("lunavendrel"));
    // Syntax errors come first, so --help next to an unknown option still reports the error.
    if (!parser.parse(withProgram)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().constFirst());
        return std::nullopt;
    }

    LaunchOptions options;
    if (parser.isSet(described.help)) {
        options.request = LaunchOptions::Request::Help;
        return options;
    }
    if (parser.isSet(described.version)) {
        options.request = LaunchOptions::Request::Version;
        return options;
    }
    // An option that was not given yields an empty string here, and one given twice yields its
    // last value.
    options.dataDirectory = parser.value(described.dataDir);
    options.screenshotFile = parser.value(described.screenshot);
    options.servicesConfigFile = parser.value(described.servicesConfig);
    options.printsFirstFrame = parser.isSet(described.printFirstFrame);
    // Converted only when given, so the default delay stays otherwise.
    if (parser.isSet(described.after)) {
        bool ok = false;
        options.screenshotAfterSeconds = parser.value(described.after).toDouble(&ok);
        if (!ok || !std::isfinite(options.screenshotAfterSeconds) || options.screenshotAfterSeconds < 0) {
            *error = QStringLiteral("--after takes a number of seconds, not “%1”.").arg(parser.value(described.after));
            return std::nullopt;
        }
    }
    // Left out, the option keeps the standard profile; an unknown name is an error and doesn't
    // fall back to it.
    if (parser.isSet(described.device)) {
        const auto profile = DeviceProfile::named(parser.value(described.device));
        if (!profile) {
            *error = QStringLiteral("--device takes one of %1, not “%2”.")
                         .arg(DeviceProfile::names().join(QStringLiteral(", ")), parser.value(described.device));
            return std::nullopt;
        }
        options.device = *profile;
    }
    return options;
}

QString launchOptionsAnswer(LaunchOptions::Request request)
{
    // The help comes from a fresh parser that has parsed nothing, as the descriptions alone make
    // up the text. Every request other than Help gets the name and version.
    if (request == LaunchOptions::Request::Help)
        return LaunchOptionsParser().parser.helpText().trimmed();
    return QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion();
}
