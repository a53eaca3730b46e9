#pragma once

#include <QString>

class QQuickWindow;

// Saves the window as a PNG the given delay after its first frame, then quits
// the app with status 0, or 1 when the image cannot be written. Work that is
// queued on the first frame before this call (the start-up task) runs first.
void scheduleWindowScreenshot(QQuickWindow *window, const QString &file, double afterSeconds);
