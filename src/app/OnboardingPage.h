#pragma once

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

// One benefit page of the first-launch introduction. Title and description
// are shown translated from their English sources (the description may hold
// line breaks); `image` names a picture of the package.
struct OnboardingPage
{
    Q_GADGET
    QML_VALUE_TYPE(onboardingPage)
    Q_PROPERTY(QString title READ shownTitle CONSTANT)
    Q_PROPERTY(QString description READ shownDescription CONSTANT)
    Q_PROPERTY(QString image MEMBER image CONSTANT)

public:
    // The English sources.
    const char *title = "";
    const char *description = "";
    QString image;

    QString shownTitle() const;
    QString shownDescription() const;

    // The three pages, in order; built once for the whole run.
    static const std::vector<OnboardingPage> &pages();
};
