/*
 * Holds the fixed texts and picture names of the introduction; their order here is the order
 * shown.
 */
#include "app/OnboardingPage.h"

const std::vector<OnboardingPage> &OnboardingPage::pages()
{
    // Built on the first call and kept until exit, so callers may hold the returned reference.
    static const std::vector<OnboardingPage> pages{
        {QStringLiteral("Easily Fall Asleep"),
         QStringLiteral("We can help you fall asleep faster\nand stay asleep for longer"),
         QStringLiteral("onboarding.zzz")},
        {QStringLiteral("Relax After a Stressful Day"),
         QStringLiteral("Calm down your mind and body\nafter a long exhausting day"),
         QStringLiteral("onboarding.head")},
        {QStringLiteral("Consistent Sleep Schedule"),
         QStringLiteral("Be able to fall asleep and wake up at the same time every day for more energy"),
         QStringLiteral("onboarding.clock")},
    };
    return pages;
}
