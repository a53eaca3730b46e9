#pragma once

#include "platform/device/DeviceProfile.h"

#include <QString>
#include <QStringList>

#include <optional>

// The command line of the app.
struct LaunchOptions
{
    QString dataDirectory; // --data-dir DIR: the data root
    QString screenshotFile; // --screenshot FILE: save the window as a PNG, then quit
    double screenshotAfterSeconds = 1.0; // --after SECONDS
    QString servicesConfigFile; // --services-config FILE: replaces the package's service configuration
    DeviceProfile device = DeviceProfile::standard(); // --device small|compact|medium|large: the phone screen
    bool printsFirstFrame = false; // --print-first-frame: a line on standard output once the first frame is shown
    // --help, -h or --version: launchOptionsAnswer() is printed and the app does not start.
    enum class Request { Run, Help, Version };
    Request request = Request::Run;
};

// Parses the arguments (without the program name); needs no application
// object. On bad input returns no value and sets the error text.
std::optional<LaunchOptions> parseLaunchOptions(const QStringList &arguments, QString *error);

// The text for standard output of --help (the options with their
// descriptions; it names the program as QCoreApplication::arguments() does,
// so it needs the application object) or --version (the application's
// version).
QString launchOptionsAnswer(LaunchOptions::Request request);
