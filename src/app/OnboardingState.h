#pragma once

#include "app/OnboardingPage.h"
#include "components/ViewClock.h"

#include <QObject>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The rules and timed steps of the first-launch introduction: the page on
// screen, the half-second pause of the buttons on each new page, "Skip"
// becoming available a moment after the introduction appears, one analytics
// event per page, and the ending, which runs once however many taps reach it.
class OnboardingState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root view's state makes the introduction's timeline.")
    Q_PROPERTY(int pageIndex READ pageIndex NOTIFY pageIndexChanged)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(bool isShowingSkipButton READ isShowingSkipButton NOTIFY isShowingSkipButtonChanged)
    Q_PROPERTY(bool isInCoolDown READ isInCoolDown NOTIFY isInCoolDownChanged)
    Q_PROPERTY(bool isCompleted READ isCompleted NOTIFY completed)

public:
    static constexpr double skipDelay = 1.5;
    static constexpr double coolDown = 0.5;
    static constexpr double notificationCheckDelay = 0.7;

    struct Dependencies
    {
        ViewClock *clock = &ViewClock::system();
        // Answers later, on the main thread, whether notification permission
        // was never asked; dropped when the context has gone. None: no check.
        std::function<void(QObject *context, std::function<void(bool)> completion)> readIsPermissionNotDetermined;
    };

    explicit OnboardingState(Dependencies dependencies, QObject *parent = nullptr);

    int pageIndex() const { return m_pageIndex; }
    int pageCount() const;
    bool isShowingSkipButton() const { return m_isShowingSkipButton; }
    bool isInCoolDown() const { return m_isInCoolDown; }
    bool isCompleted() const { return m_isCompleted; }
    Q_INVOKABLE OnboardingPage page(int index) const;

    // The introduction came on screen: the first launch is over for good,
    // page 1 is seen and "Skip" is due.
    Q_INVOKABLE void appear();
    // The arrow: false (and nothing changes) while the buttons pause, on the
    // last page or after the ending.
    Q_INVOKABLE bool showNextPage();
    // "Get Started": only on the last page, outside the pause.
    Q_INVOKABLE bool getStarted();
    // "Skip": only once it is showing; the pause does not hold it.
    Q_INVOKABLE bool skip();

signals:
    void pageIndexChanged();
    void isShowingSkipButtonChanged();
    void isInCoolDownChanged();
    // The ending began: the introduction fades out and the store review is asked for.
    void completed();
    // Notification permission was never decided when checked after the ending.
    void notificationSuggestionWanted();

private:
    void pageSeen();
    bool completeOnboarding();

    Dependencies m_dependencies;
    int m_pageIndex = 0;
    bool m_isShowingSkipButton = false;
    bool m_isInCoolDown = false;
    bool m_isCompleted = false;
    QSet<int> m_seenPages;
};
