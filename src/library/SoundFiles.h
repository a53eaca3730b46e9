#pragma once

#include <QString>

#include <optional>

// The layout of the sound files under the Library directory: one folder per
// sound, "sounds/<id>", holding "<id>.png" and "<id>.mp3". Hosted storage uses
// the same relative paths.
namespace SoundFiles {

inline constexpr QStringView iconExtension = u"png";
inline constexpr QStringView audioExtension = u"mp3";

// "sounds/<id>". No path when the id is not a plain file-name component, so
// an id from outside never names anything but its own folder.
std::optional<QString> folderRelativePath(const QString &id);

// "sounds/<id>/<id>.<extension>". No path when the id, or the file name it
// makes with the extension, is not a plain file-name component.
std::optional<QString> relativeFilePath(const QString &id, QStringView extension);

// The Library directory with the relative path appended; an empty path gives
// the Library directory itself.
QString fullPath(const QString &relativePath);

// The full path of the sound's own "sounds/<id>/<id>.<extension>" when the
// path stored in its record names that file. None when the stored path is
// unset or names anything else, or the id names no folder: a stored path is
// never joined to the Library directory as it stands.
std::optional<QString> storedFilePath(const QString &id, const std::optional<QString> &storedPath,
                                      QStringView extension);

} // namespace SoundFiles

// Removes the folder of the sound with the given id, with everything in it.
// An empty id removes and reports nothing. An id that is not a plain file-name
// component, or a folder that cannot be removed, prints the standard error
// line. Nothing is removed through a link, at any depth inside the data root.
void removeSoundFiles(const QString &id);
