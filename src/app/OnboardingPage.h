#pragma once

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

// One benefit page of the first-launch introduction. Title and description
// are shown as written (the description may hold line breaks); `image` names
// a picture of the package.
struct OnboardingPage
{
    Q_GADGET
    QML_VALUE_TYPE(onboardingPage)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString image MEMBER image CONSTANT)

public:
    QString title;
    QString description;
    QString image;

    // The three pages, in order; built once for the whole run.
    static const std::vector<OnboardingPage> &pages();
};
