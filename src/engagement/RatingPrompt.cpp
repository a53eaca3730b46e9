/*
 * Both confirm overloads end in the static one, which leads the user to the chosen review and then
 * stores the yes. The two request methods store nothing and differ only in the kind they pass on.
 */
#include "engagement/RatingPrompt.h"

#include "engagement/ReviewHandler.h"
#include "platform/device/ReviewRequest.h"
#include "platform/settings/UserDefaults.h"

void RatingPrompt::confirm(RatingType type, const QWindow *window)
{
    switch (type) {
    case RatingType::review:
        ReviewHandler::openWriteReviewPage();
        break;
    case RatingType::rate:
        Device::requestReview(window, Device::ReviewRequestKind::userTapped);
        break;
    }
    // Set after the switch, so either type records it.
    UserDefaults::didTapYesToRateApp.set(true);
}

void RatingPrompt::confirm(RatingTypeForQml::Case type, QWindow *window) const
{
    confirm(RatingType(type), window);
}

void RatingPrompt::requestReview(QWindow *window) const
{
    Device::requestReview(window, Device::ReviewRequestKind::userTapped);
}

void RatingPrompt::requestUnaskedReview(QWindow *window) const
{
    Device::requestReview(window, Device::ReviewRequestKind::unasked);
}
