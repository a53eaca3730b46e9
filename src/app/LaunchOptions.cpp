#include "app/LaunchOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cmath>

std::optional<LaunchOptions> parseLaunchOptions(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("Mix ambient sounds to fall asleep to."));
    // Not addHelpOption(): its --help-all lists Qt's options only from process(), which exits.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Data root."), QStringLiteral("DIR"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), QStringLiteral("Save the window as a PNG and quit."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption after(QStringLiteral("after"), QStringLiteral("Seconds before the screenshot."),
                                   QStringLiteral("SECONDS"));
    const QCommandLineOption servicesConfig(QStringLiteral("services-config"),
                                            QStringLiteral("Hosted-service configuration to use instead of the package's."),
                                            QStringLiteral("FILE"));
    const QCommandLineOption device(QStringLiteral("device"),
                                    QStringLiteral("Phone screen to show: %1.").arg(DeviceProfile::names().join(QStringLiteral(", "))),
                                    QStringLiteral("CLASS"));
    const QCommandLineOption printFirstFrame(QStringLiteral("print-first-frame"),
                                             QStringLiteral("Print a line once the first frame is on screen (launch timing)."));
    parser.addOptions({dataDir, screenshot, after, servicesConfig, device, printFirstFrame});

    QStringList withProgram = arguments;
    withProgram.prepend(QStringLiteral("lunavendrel"));
    if (!parser.parse(withProgram)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().constFirst());
        return std::nullopt;
    }

    LaunchOptions options;
    if (parser.isSet(help)) {
        options.answer = parser.helpText().trimmed();
        return options;
    }
    if (parser.isSet(version)) {
        options.answer = QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion();
        return options;
    }
    options.dataDirectory = parser.value(dataDir);
    options.screenshotFile = parser.value(screenshot);
    options.servicesConfigFile = parser.value(servicesConfig);
    options.printsFirstFrame = parser.isSet(printFirstFrame);
    if (parser.isSet(after)) {
        bool ok = false;
        options.screenshotAfterSeconds = parser.value(after).toDouble(&ok);
        if (!ok || !std::isfinite(options.screenshotAfterSeconds) || options.screenshotAfterSeconds < 0) {
            *error = QStringLiteral("--after takes a number of seconds, not “%1”.").arg(parser.value(after));
            return std::nullopt;
        }
    }
    if (parser.isSet(device)) {
        const auto profile = DeviceProfile::named(parser.value(device));
        if (!profile) {
            *error = QStringLiteral("--device takes one of %1, not “%2”.")
                         .arg(DeviceProfile::names().join(QStringLiteral(", ")), parser.value(device));
            return std::nullopt;
        }
        options.device = *profile;
    }
    return options;
}
