/*
 * Supplies onboarding states whose time and permission answers the test controls, and registers
 * the fixture as a QML type when the application object is created.
 */
#include "OnboardingFixture.h"

#include <QCoreApplication>
#include <QQmlEngine>

OnboardingFixture::OnboardingFixture(QObject *parent)
    : QObject(parent)
{
}

OnboardingState *OnboardingFixture::makeOnboardingState()
{
    OnboardingState::Dependencies dependencies;
    dependencies.clock = &m_clock;
    dependencies.readIsPermissionNotDetermined = [this](QObject *context, std::function<void(bool)> completion) {
        ++m_permissionReads;
        // The answer is fixed at the time of the request; changing the property before the clock
        // delivers it has no effect.
        const bool answer = m_isPermissionNotDetermined;
        m_clock.callAfter(0, context, [completion, answer] { completion(answer); });
    };
    // Owned by the fixture: the views only refer to it.
    return new OnboardingState(std::move(dependencies), this);
}

static void registerOnboardingFixture()
{
    qmlRegisterType<OnboardingFixture>("Lunavendrel.OnboardingTesting", 1, 0, "OnboardingFixture");
}
Q_COREAPP_STARTUP_FUNCTION(registerOnboardingFixture)
