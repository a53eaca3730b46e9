/*
 * Defines the logging category that its header declares, named lunavendrel.audio for filter rules.
 */
#include "platform/audio/AudioLogging.h"

Q_LOGGING_CATEGORY(lunavendrelAudio, "lunavendrel.audio")
