#pragma once

#include <QString>

#include <optional>

// The file rules of the storage screen: which sounds count as downloaded,
// their sizes, and the one file a deletion may remove.
namespace ManageStorageRules {

// A sound is downloaded when the app package ships no "<id>.mp3" (so no
// built-in sound is ever listed) and its stored audio path names a regular
// file under the Library directory that opens for reading. An unset path
// names the Library directory itself and never passes.
bool isDownloaded(const QString &id, const std::optional<QString> &audioFilePath);

// The size in bytes of the regular file at the stored path; 0 when there is
// none or it cannot be read.
qint64 audioFileSize(const std::optional<QString> &audioFilePath);

// Removes the sound's downloaded audio file. Only the regular file
// "sounds/<id>/<id>.mp3" of the Library directory may go, and only when the
// stored path names it: an unset path, any other path, a symlink, a folder or
// a sound folder that leads elsewhere is refused. On failure returns false
// with the reason and removes nothing.
bool removeAudioFile(const QString &id, const std::optional<QString> &audioFilePath, QString *error);

} // namespace ManageStorageRules
