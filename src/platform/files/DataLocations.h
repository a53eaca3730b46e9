#pragma once

#include <QString>

// Where the user's data lives. One data root per user, laid out like the
// phone's app container: Library/ holds the sound folders, the store and the
// settings file.
namespace DataLocations {

// The data root: the one set by setRoot, else the platform's app data folder.
QString root();

// Moves the data root (the app's --data-dir, and tests). An empty path
// returns to the platform's default.
void setRoot(const QString &path);

// The user's Library directory: the data root followed by "Library".
QString libraryDirectory();

// The store file: Library/Application Support/LunavendrelDataModel.sqlite.
QString storeFile();

// The settings file: Library/Preferences/settings.json.
QString settingsFile();

} // namespace DataLocations
