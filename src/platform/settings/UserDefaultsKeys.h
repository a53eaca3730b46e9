#pragma once

// Every key of the user-defaults store, each once: X(kind, key, default).
// The key is also the name of its C++ accessor (UserDefaults.h) and of its
// QML property (UserDefaultsSingleton.h). Kinds: Flag, Integer, Text with a
// default that a missing key, or one holding another type, reads as;
// OptionalFloat and OptionalTextList without one, where a missing key reads
// as none and every reader chooses its own fallback. Times are floats of
// seconds since 1970.
#define LUNAVENDREL_USER_DEFAULTS(X) \
    X(Flag, isFirstLaunch, true) \
    X(Integer, appOpenCount, 0) \
    X(Flag, isOutsideAudioAllowed, false) \
    X(Flag, isHapticTouchEnabled, true) \
    X(Text, preferredSoundsLayout, u"hanged") \
    X(OptionalFloat, lastSoundsUpdateDate) \
    X(Flag, didTapYesToRateApp, false) \
    X(OptionalFloat, lastDateNotificationSuggestionSheetWasShown) \
    X(Flag, areNotificationsEnabled, false) \
    X(Flag, areMotivationNotificationsEnabled, false) \
    X(Flag, areMindfulnessNotificationsEnabled, false) \
    X(Flag, areDeepDiveNotificationsEnabled, false) \
    X(Flag, isBedtimeReminderActive, false) \
    X(OptionalFloat, bedtimeReminderTime) \
    X(OptionalTextList, bedtimeReminderDays) \
    X(Flag, didShowBedtimeReminderConfiguration, false)
