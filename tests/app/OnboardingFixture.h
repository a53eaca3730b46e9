#pragma once

#include "ManualViewClock.h"

#include "app/OnboardingState.h"

#include <QObject>

// Onboarding timelines for a Qt Quick test, on a manual clock and with a
// notification permission the test chooses:
//   OnboardingFixture { id: fixture }
//   Onboarding { onboardingState: fixture.makeOnboardingState() }
//   fixture.advance(1.5)
class OnboardingFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isPermissionNotDetermined MEMBER m_isPermissionNotDetermined)
    Q_PROPERTY(int permissionReads READ permissionReads)

public:
    explicit OnboardingFixture(QObject *parent = nullptr);

    int permissionReads() const { return m_permissionReads; }

    Q_INVOKABLE OnboardingState *makeOnboardingState();
    Q_INVOKABLE void advance(double seconds) { m_clock.advance(seconds); }

private:
    ManualViewClock m_clock;
    bool m_isPermissionNotDetermined = true;
    int m_permissionReads = 0;
};
