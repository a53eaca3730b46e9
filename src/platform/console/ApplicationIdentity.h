#pragma once

// Sets the application's and organisation's names and the version before
// anything reads them: in the app and in every test runner and tool, so that
// what a screen shows of them (`Qt.application.version`) is the same
// everywhere. The names make the data folder's path: they stay as they are.
void setApplicationIdentity();
