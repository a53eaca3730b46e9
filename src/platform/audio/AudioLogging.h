#pragma once

#include <QLoggingCategory>

// Diagnostics of the audio path: the sound server, the output, the audio thread.
Q_DECLARE_LOGGING_CATEGORY(lunavendrelAudio)
