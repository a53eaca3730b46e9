#pragma once

#include <QString>

class QQuickWindow;

// Saves the window as a PNG after the given delay, then quits the app with
// status 0, or 1 when the image cannot be written.
void scheduleWindowScreenshot(QQuickWindow *window, const QString &file, double afterSeconds);
