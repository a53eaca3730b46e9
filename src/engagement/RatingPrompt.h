#pragma once

#include "engagement/RatingType.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QWindow>

// The steps of the rating prompt's "Yes", and the review request for QML.
class RatingPrompt : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Leads to the review the type names (the window's review request or the
    // write-review page) and records for good that the user said yes, whether
    // or not a page opened. The caller then closes the sheet.
    static void confirm(RatingType type, const QWindow *window);
    Q_INVOKABLE void confirm(RatingTypeForQml::Case type, QWindow *window) const;

    // The review request alone, without the prompt: after the user's tap
    // (the profile's "Rate Our App" row), and unasked (the onboarding's end).
    Q_INVOKABLE void requestReview(QWindow *window) const;
    Q_INVOKABLE void requestUnaskedReview(QWindow *window) const;
};
