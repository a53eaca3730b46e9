#pragma once

#include <QString>

#include <optional>

// The file rules of the storage screen: which sounds count as downloaded,
// their sizes, and the one file a deletion may remove. Every path is built
// from the sound's id; the stored audio path only has to name that file.
namespace ManageStorageRules {

// The sound's downloaded audio file, "sounds/<id>/<id>.mp3" of the Library
// directory: a regular file, not a link, in the sound's own folder (itself no
// link to elsewhere), named by the stored path. None otherwise; an unset path
// (which would name the Library directory itself) never gives one.
std::optional<QString> downloadedAudioFilePath(const QString &id, const std::optional<QString> &storedPath);

// A sound is listed when the app package ships no "<id>.mp3" (so no built-in
// sound is, although its file was copied into its folder) and its downloaded
// audio file opens for reading. An empty file counts.
bool isDownloaded(const QString &id, const std::optional<QString> &storedPath);

// The size in bytes of the downloaded audio file; 0 when there is none.
qint64 audioFileSize(const QString &id, const std::optional<QString> &storedPath);

// Removes the downloaded audio file, nothing else: the icon and the folder
// stay. Anything that is not the downloaded audio file (an unset or foreign
// path, a link, a folder) is refused. On failure returns false with the
// reason, and nothing was removed.
bool removeAudioFile(const QString &id, const std::optional<QString> &storedPath, QString *error);

} // namespace ManageStorageRules
