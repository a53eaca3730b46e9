#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What "Yes" on the rating prompt leads to: the review request of the app's
// window, or the store's write-review page.
enum class RatingType { rate, review };

// RatingType in QML: RatingType.Rate, RatingType.Review.
namespace RatingTypeForQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(RatingType)
enum Case { Rate = int(RatingType::rate), Review = int(RatingType::review) };
Q_ENUM_NS(Case)
} // namespace RatingTypeForQml
