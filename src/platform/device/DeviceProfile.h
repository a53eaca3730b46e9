#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The user-interface idiom of a device; the phone has the raw value 0.
enum class UserInterfaceIdiom { phone = 0, pad = 1 };

// The screen the app runs on. On a computer the app's window is a phone
// screen of one of these sizes, in points.
struct DeviceProfile
{
    QString name;
    double width = 0;
    double height = 0;
    double bottomSafeAreaInset = 0;
    UserInterfaceIdiom idiom = UserInterfaceIdiom::phone;

    // The phone sizes that the screen classes name: "small" (667 long),
    // "compact" (812), "medium" (852) and "large" (932, the default).
    static std::optional<DeviceProfile> named(const QString &name);
    static QStringList names();
    static DeviceProfile standard();
};
