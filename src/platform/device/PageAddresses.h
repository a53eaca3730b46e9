#pragma once

#include <QString>

// The web pages of the app, build settings written into the package
// (PageAddresses.json). A page the package does not name reads as empty.
namespace PageAddresses {

QString supportPage();
QString legalPage();
// Where a review request leads on the desktop, which has no review sheet.
QString reviewPage();
// The store page where the user writes a review.
QString writeReviewPage();

} // namespace PageAddresses
