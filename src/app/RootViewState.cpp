/*
 * Runs a launch as a chain of flags and timers. countAppOpen stores the new count and raises the
 * splash, hideSplashScreenLater lowers it, and the flag's change signal leads to
 * scheduleLaunchPrompts, which later weighs the rating and notification sheets against the stored
 * count. A first launch raises no splash in countAppOpen, so that call leads to no launch prompts.
 * Setters ignore an unchanged value, so signals and the steps hanging on them follow real changes
 * only.
 */
#include "app/RootViewState.h"

#include "components/ViewClock.h"
#include "platform/settings/SettingsStore.h"

#include <algorithm>
#include <array>

namespace {

const QString appOpenCountKey = QStringLiteral("appOpenCount");
const QString didTapYesToRateAppKey = QStringLiteral("didTapYesToRateApp");
const QString lastShownKey = QStringLiteral("lastDateNotificationSuggestionSheetWasShown");
const QString isFirstLaunchKey = QStringLiteral("isFirstLaunch");

constexpr std::array<qint64, 5> ratePromptCounts{2, 6, 15, 20, 40};

} // namespace

// Members initialise in declaration order: the clock is bound before m_createdAt reads it, and the
// onboarding state copies the reader from the member because the argument has been moved from by
// then.
RootViewState::RootViewState(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_settings(dependencies.settings ? *dependencies.settings : SettingsStore::standard())
    , m_clock(dependencies.clock ? *dependencies.clock : ViewClock::system())
    , m_readIsPermissionNotDetermined(std::move(dependencies.readIsPermissionNotDetermined))
    , m_createdAt(m_clock.now())
    , m_isFirstLaunch(m_settings.flag(isFirstLaunchKey).value_or(true))
    , m_onboardingState(new OnboardingState({&m_clock, m_readIsPermissionNotDetermined}, this))
{
    connect(this, &RootViewState::isShowingSplashScreenChanged, this, &RootViewState::scheduleLaunchPrompts);
    connect(m_onboardingState, &OnboardingState::notificationSuggestionWanted, this,
            [this] { setIsShowingNotificationSuggestionSheet(true); });
}

void RootViewState::setIsFirstLaunch(bool value)
{
    if (value == m_isFirstLaunch)
        return;
    m_isFirstLaunch = value;
    emit isFirstLaunchChanged();
}

void RootViewState::setIsShowingSplashScreen(bool value)
{
    if (value == m_isShowingSplashScreen)
        return;
    m_isShowingSplashScreen = value;
    if (value) {
        // A new showing may schedule its own hide again.
        m_isSplashScreenHideScheduled = false;
        setIsPresentingSplashScreen(true);
    } else {
        // The splash may have been raised again during the fade, so the flag is checked once more
        // before it leaves the overlay.
        m_clock.callAfter(splashFadeOutDuration, this, [this] {
            if (!m_isShowingSplashScreen)
                setIsPresentingSplashScreen(false);
        });
    }
    emit isShowingSplashScreenChanged();
}

void RootViewState::setIsPresentingSplashScreen(bool value)
{
    if (value == m_isPresentingSplashScreen)
        return;
    m_isPresentingSplashScreen = value;
    emit isPresentingSplashScreenChanged();
}

void RootViewState::setIsShowingNotificationSuggestionSheet(bool value)
{
    if (value == m_isShowingNotificationSuggestionSheet)
        return;
    m_isShowingNotificationSuggestionSheet = value;
    emit isShowingNotificationSuggestionSheetChanged();
}

void RootViewState::setIsShowingRateOurAppSheet(bool value)
{
    if (value == m_isShowingRateOurAppSheet)
        return;
    m_isShowingRateOurAppSheet = value;
    emit isShowingRateOurAppSheetChanged();
}

qint64 RootViewState::appOpenCount() const
{
    return m_settings.integer(appOpenCountKey).value_or(0);
}

void RootViewState::countAppOpen()
{
    // Counted before the first-launch exit, so the first launch is open 1 and the next one, open
    // 2, can already meet a rating count.
    m_settings.setValue(appOpenCountKey, appOpenCount() + 1);
    if (m_isFirstLaunch)
        return;
    setIsShowingSplashScreen(true);
}

void RootViewState::hideSplashScreenLater()
{
    if (m_isSplashScreenHideScheduled)
        return;
    m_isSplashScreenHideScheduled = true;
    m_clock.callAfter(splashDuration, this, [this] { setIsShowingSplashScreen(false); });
}

void RootViewState::scheduleLaunchPrompts()
{
    if (m_isShowingSplashScreen)
        return;
    m_clock.callAfter(launchPromptsDelay, this, [this] {
        // The rating prompt goes first because the notification step backs out while the rating
        // sheet is up.
        showRatePromptIfNeeded();
        showNotificationSuggestionIfNeeded();
    });
}

bool RootViewState::isRatePromptDue(qint64 appOpenCount, bool didTapYesToRateApp)
{
    // Only exact counts match: open 6 asks, open 7 does not, and nothing after 40 does.
    return !didTapYesToRateApp
        && std::find(ratePromptCounts.begin(), ratePromptCounts.end(), appOpenCount) != ratePromptCounts.end();
}

bool RootViewState::isNotificationSuggestionDue(double now, double lastShown, qint64 appOpenCount)
{
    // The third open qualifies whatever the date; otherwise a gap of exactly the interval is
    // enough.
    return now - lastShown >= notificationSuggestionInterval || appOpenCount == 3;
}

void RootViewState::showRatePromptIfNeeded()
{
    if (isRatePromptDue(appOpenCount(), m_settings.flag(didTapYesToRateAppKey).value_or(false)))
        setIsShowingRateOurAppSheet(true);
}

void RootViewState::showNotificationSuggestionIfNeeded()
{
    if (m_isShowingRateOurAppSheet || !m_readIsPermissionNotDetermined)
        return;
    // The answer comes later, on the main thread, and only while this lives.
    m_readIsPermissionNotDetermined(this, [this](bool isNotDetermined) {
        if (!isNotDetermined)
            return;
        // With no stored date the gap is just this object's age, a few seconds after launch, so in
        // practice the third open decides.
        const double lastShown = m_settings.float64(lastShownKey).value_or(m_createdAt);
        if (isNotificationSuggestionDue(m_clock.now(), lastShown, appOpenCount()))
            setIsShowingNotificationSuggestionSheet(true);
    });
}

void RootViewState::updateMixerBarVisibility(int selectedSoundsCount)
{
    if (selectedSoundsCount == m_selectedSoundsCount)
        return;
    m_selectedSoundsCount = selectedSoundsCount;
    // The signal marks only crossings of zero: going from 2 to 3 sounds updates the count
    // silently, while 1 to 0 hides the bar.
    const bool isShowing = selectedSoundsCount != 0;
    if (isShowing == m_isShowingMixerBar)
        return;
    m_isShowingMixerBar = isShowing;
    emit isShowingMixerBarChanged();
}
