#pragma once

#include <QLoggingCategory>

// The app's diagnostics by area, for the people who debug it: messages that
// are not the app's own console lines. Warnings (faults in the app's own use
// of an interface, data it has to leave aside) are shown; debug messages
// (failures the app rides over without a word) are shown only when asked for:
//   QT_LOGGING_RULES="lunavendrel.audio.debug=true"   one area
//   QT_LOGGING_RULES="lunavendrel.*=true"             every area, every level
// Header-only, so that every layer can log without a library of its own.

#define LUNAVENDREL_LOG_CATEGORY(function, name) \
    inline const QLoggingCategory &function() \
    { \
        static const QLoggingCategory category(name, QtInfoMsg); \
        return category; \
    }

LUNAVENDREL_LOG_CATEGORY(lcApp, "lunavendrel.app")
LUNAVENDREL_LOG_CATEGORY(lcStore, "lunavendrel.store")
LUNAVENDREL_LOG_CATEGORY(lcSettings, "lunavendrel.settings")
LUNAVENDREL_LOG_CATEGORY(lcAudio, "lunavendrel.audio")
LUNAVENDREL_LOG_CATEGORY(lcMedia, "lunavendrel.media")
LUNAVENDREL_LOG_CATEGORY(lcNotifications, "lunavendrel.notifications")
LUNAVENDREL_LOG_CATEGORY(lcHosted, "lunavendrel.hosted")

#undef LUNAVENDREL_LOG_CATEGORY
