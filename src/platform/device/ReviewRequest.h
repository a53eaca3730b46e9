#pragma once

#include <QString>

#include <functional>

class QWindow;

// The review request of the app's window. The desktop has no review sheet:
// it opens the review page of the build settings in the browser.
namespace Device {

// Opens the review page when the window exists and is shown; otherwise nothing.
void requestReview(const QWindow *window);

// Opens the address through openURL only when it is an http or https address.
void openWebAddress(const QString &address);

// Whether the text is an absolute http or https address.
bool isWebAddress(const QString &address);

// Replaces the opener of the addresses (tests); none restores the system's.
void setAddressOpener(std::function<void(const QString &address)> opener);

} // namespace Device
