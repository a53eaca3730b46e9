#include "app/OnboardingPage.h"

#include <QCoreApplication>

const std::vector<OnboardingPage> &OnboardingPage::pages()
{
    static const std::vector<OnboardingPage> pages{
        {QT_TRANSLATE_NOOP("OnboardingPage", "Easily Fall Asleep"),
         QT_TRANSLATE_NOOP("OnboardingPage", "We can help you fall asleep faster\nand stay asleep for longer"),
         QStringLiteral("onboarding.zzz")},
        {QT_TRANSLATE_NOOP("OnboardingPage", "Relax After a Stressful Day"),
         QT_TRANSLATE_NOOP("OnboardingPage", "Calm down your mind and body\nafter a long exhausting day"),
         QStringLiteral("onboarding.head")},
        {QT_TRANSLATE_NOOP("OnboardingPage", "Consistent Sleep Schedule"),
         QT_TRANSLATE_NOOP("OnboardingPage", "Be able to fall asleep and wake up at the same time every day for more energy"),
         QStringLiteral("onboarding.clock")},
    };
    return pages;
}

QString OnboardingPage::shownTitle() const
{
    return QCoreApplication::translate("OnboardingPage", title);
}

QString OnboardingPage::shownDescription() const
{
    return QCoreApplication::translate("OnboardingPage", description);
}
