#pragma once

#include <QString>

// The app package's files: the built-in sounds and icons, the animation files,
// the notification sound and the service configuration, found by name and
// extension in the package's resource folder.
namespace Bundle {

// The package's resource folder: the one set by setResourceDirectory, else
// the installed one, found from the executable's folder (share/lunavendrel
// beside bin/ in the usual layout).
QString resourceDirectory();

// Points the lookup at another folder (tests and tools). An empty path
// returns to the default.
void setResourceDirectory(const QString &path);

// Full path of the resource "<name>.<extension>", or an empty text when the
// package holds no such file. A name that is not a plain file name is never
// found.
QString path(const QString &name, const QString &extension);

} // namespace Bundle
