#pragma once

#include "app/OnboardingState.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class SettingsStore;
class ViewClock;

// What the root view decides: the open count, the splash and its timing, the
// two launch prompts, the mixer bar and the first launch's introduction (its
// timeline lives here, so the steps due after the introduction has gone still
// reach the flags). The view binds to the flags and calls
// the steps; the rules live here, on an injected clock, settings store and
// notification-permission reader. Main thread only.
class RootViewState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the root view's state.")
    Q_PROPERTY(bool isFirstLaunch READ isFirstLaunch WRITE setIsFirstLaunch NOTIFY isFirstLaunchChanged)
    Q_PROPERTY(bool isShowingSplashScreen READ isShowingSplashScreen WRITE setIsShowingSplashScreen NOTIFY
                   isShowingSplashScreenChanged)
    // The splash is in the overlay: from the moment it shows until its
    // fade-out has ended, splashFadeOutDuration after isShowingSplashScreen
    // turned false.
    Q_PROPERTY(bool isPresentingSplashScreen READ isPresentingSplashScreen NOTIFY isPresentingSplashScreenChanged)
    Q_PROPERTY(bool isShowingNotificationSuggestionSheet READ isShowingNotificationSuggestionSheet WRITE
                   setIsShowingNotificationSuggestionSheet NOTIFY isShowingNotificationSuggestionSheetChanged)
    Q_PROPERTY(bool isShowingMixerBar READ isShowingMixerBar NOTIFY isShowingMixerBarChanged)
    Q_PROPERTY(bool isShowingRateOurAppSheet READ isShowingRateOurAppSheet WRITE setIsShowingRateOurAppSheet NOTIFY
                   isShowingRateOurAppSheetChanged)
    Q_PROPERTY(OnboardingState *onboardingState READ onboardingState CONSTANT)

public:
    // Answers, on the main thread and only while the context lives, whether
    // the notification permission has never been decided.
    using PermissionReader
        = std::function<void(QObject *context, std::function<void(bool isNotDetermined)> completion)>;

    struct Dependencies
    {
        // None means the standard store.
        SettingsStore *settings = nullptr;
        // None means the wall clock.
        ViewClock *clock = nullptr;
        PermissionReader readIsPermissionNotDetermined;
    };

    // The splash is shown this long after it appeared, then fades out.
    static constexpr double splashDuration = 5.0;
    static constexpr double splashFadeOutDuration = 1.0;
    // The prompt decision follows the end of the splash by this much.
    static constexpr double launchPromptsDelay = 1.0;
    // The suggestion comes back after this many seconds.
    static constexpr double notificationSuggestionInterval = 604800;

    explicit RootViewState(Dependencies dependencies, QObject *parent = nullptr);

    bool isFirstLaunch() const { return m_isFirstLaunch; }
    void setIsFirstLaunch(bool value);
    bool isShowingSplashScreen() const { return m_isShowingSplashScreen; }
    void setIsShowingSplashScreen(bool value);
    bool isPresentingSplashScreen() const { return m_isPresentingSplashScreen; }
    bool isShowingNotificationSuggestionSheet() const { return m_isShowingNotificationSuggestionSheet; }
    void setIsShowingNotificationSuggestionSheet(bool value);
    bool isShowingMixerBar() const { return m_isShowingMixerBar; }
    bool isShowingRateOurAppSheet() const { return m_isShowingRateOurAppSheet; }
    void setIsShowingRateOurAppSheet(bool value);
    // On the same clock and permission reader; its wish for the notification
    // suggestion raises the sheet.
    OnboardingState *onboardingState() const { return m_onboardingState; }

    // The root view has appeared: one more app open; the splash shows unless
    // this is the first launch.
    Q_INVOKABLE void countAppOpen();
    // The splash has appeared: it goes after splashDuration. Once per
    // showing, however often it is called.
    Q_INVOKABLE void hideSplashScreenLater();
    // The number of selected sounds changed: the mixer bar shows while it is
    // not 0. The app calls it on the engine's changes; invokable so a Quick
    // test of the shell shows the bar without an engine's sounds.
    Q_INVOKABLE void updateMixerBarVisibility(int selectedSoundsCount);

    // Run by the prompt schedule; public for the rules' own tests.
    void showRatePromptIfNeeded();
    void showNotificationSuggestionIfNeeded();

    // The rules on their own.
    static bool isRatePromptDue(qint64 appOpenCount, bool didTapYesToRateApp);
    static bool isNotificationSuggestionDue(double now, double lastShown, qint64 appOpenCount);

signals:
    void isFirstLaunchChanged();
    void isShowingSplashScreenChanged();
    void isPresentingSplashScreenChanged();
    void isShowingNotificationSuggestionSheetChanged();
    void isShowingMixerBarChanged();
    void isShowingRateOurAppSheetChanged();

private:
    // On every change of the splash flag: when it turned false, the prompt
    // decision comes launchPromptsDelay later.
    void scheduleLaunchPrompts();
    void setIsPresentingSplashScreen(bool value);
    qint64 appOpenCount() const;

    SettingsStore &m_settings;
    ViewClock &m_clock;
    PermissionReader m_readIsPermissionNotDetermined;
    // What "lastDateNotificationSuggestionSheetWasShown" reads as while absent.
    const double m_createdAt;
    bool m_isFirstLaunch;
    bool m_isShowingSplashScreen = false;
    bool m_isPresentingSplashScreen = false;
    bool m_isSplashScreenHideScheduled = false;
    bool m_isShowingNotificationSuggestionSheet = false;
    bool m_isShowingMixerBar = false;
    bool m_isShowingRateOurAppSheet = false;
    int m_selectedSoundsCount = 0;
    OnboardingState *m_onboardingState;
};
