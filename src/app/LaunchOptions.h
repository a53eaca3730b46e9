#pragma once

#include "platform/device/DeviceProfile.h"

#include <QString>
#include <QStringList>

#include <optional>

// The command line of the app.
struct LaunchOptions
{
    QString dataDirectory;      // --data-dir DIR: the data root
    QString screenshotFile;     // --screenshot FILE: save the window as a PNG, then quit
    double screenshotAfterSeconds = 1.0; // --after SECONDS
    QString servicesConfigFile; // --services-config FILE: replaces the package's service configuration
    DeviceProfile device = DeviceProfile::standard(); // --device small|compact|medium|large: the phone screen
    bool printsFirstFrame = false; // --print-first-frame: a line on standard output once the first frame is shown
    // --help, -h or --version: the text for standard output; the app does not start.
    QString answer;
};

// Parses the arguments (without the program name). On bad input returns no
// value and sets the error text. The help names the running program as
// QCoreApplication::arguments() does, the version is the application's.
std::optional<LaunchOptions> parseLaunchOptions(const QStringList &arguments, QString *error);
