#pragma once

#include <QString>

#include <functional>

class QWindow;

// The review request of the app's window. The desktop has no quiet review
// sheet that an app may raise on its own, only the review page of the build
// settings in the browser: that page opens only when the user asked for it.
namespace Device {

enum class ReviewRequestKind {
    unasked, // the app asks at a moment of its own choosing
    userTapped, // the user's tap led to the request
};

// Opens the review page for a request the user tapped for, when the window
// exists and is shown; an unasked request shows and opens nothing.
void requestReview(const QWindow *window, ReviewRequestKind kind);

// Opens the address through openURL only when it is an http or https address.
void openWebAddress(const QString &address);

// Whether the text is an absolute http or https address.
bool isWebAddress(const QString &address);

// Replaces the opener of the addresses (tests); none restores the system's.
void setAddressOpener(std::function<void(const QString &address)> opener);

} // namespace Device
