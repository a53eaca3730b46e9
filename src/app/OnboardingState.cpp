/*
 * Walks through the introduction's pages on an injected clock. appear and showNextPage both go
 * through pageSeen, which reports the page and starts the button pause; getStarted and skip both
 * end in completeOnboarding. The delayed steps are handed this object as their context.
 */
#include "app/OnboardingState.h"

#include "components/MixpanelManager.h"
#include "platform/settings/UserDefaults.h"

OnboardingState::OnboardingState(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
{
}

int OnboardingState::pageCount() const
{
    return int(OnboardingPage::pages().size());
}

OnboardingPage OnboardingState::page(int index) const
{
    const auto &pages = OnboardingPage::pages();
    // An index outside the list gives an empty page, so a stray QML binding reads no invalid
    // memory.
    return index >= 0 && index < int(pages.size()) ? pages[size_t(index)] : OnboardingPage{};
}

void OnboardingState::appear()
{
    UserDefaults::isFirstLaunch.set(false);
    pageSeen();
    m_dependencies.clock->callAfter(skipDelay, this, [this] {
        m_isShowingSkipButton = true;
        emit isShowingSkipButtonChanged();
    });
}

bool OnboardingState::showNextPage()
{
    // With three pages, index 2 gives 2 + 1 >= 3, so the last page refuses to advance.
    if (m_isCompleted || m_isInCoolDown || m_pageIndex + 1 >= pageCount())
        return false;
    ++m_pageIndex;
    emit pageIndexChanged();
    pageSeen();
    return true;
}

bool OnboardingState::getStarted()
{
    if (m_isInCoolDown || m_pageIndex + 1 != pageCount())
        return false;
    return completeOnboarding();
}

bool OnboardingState::skip()
{
    return m_isShowingSkipButton && completeOnboarding();
}

void OnboardingState::pageSeen()
{
    // A page already seen sends no second event and starts no new pause.
    if (m_seenPages.contains(m_pageIndex))
        return;
    m_seenPages.insert(m_pageIndex);
    MixpanelManager::track(QStringLiteral("Seen Onboarding Benefit %1").arg(m_pageIndex + 1));
    m_isInCoolDown = true;
    emit isInCoolDownChanged();
    m_dependencies.clock->callAfter(coolDown, this, [this] {
        m_isInCoolDown = false;
        emit isInCoolDownChanged();
    });
}

bool OnboardingState::completeOnboarding()
{
    if (m_isCompleted)
        return false;
    // Set before the signal, so a tap arriving while completed is handled gets false.
    m_isCompleted = true;
    m_dependencies.clock->callAfter(notificationCheckDelay, this, [this] {
        if (!m_dependencies.readIsPermissionNotDetermined)
            return;
        m_dependencies.readIsPermissionNotDetermined(this, [this](bool isNotDetermined) {
            if (isNotDetermined)
                emit notificationSuggestionWanted();
        });
    });
    emit completed();
    return true;
}
