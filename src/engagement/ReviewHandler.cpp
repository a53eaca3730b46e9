/*
 * Hands the configured write-review address to the device layer's web opener.
 */
#include "engagement/ReviewHandler.h"

#include "platform/device/PageAddresses.h"
#include "platform/device/ReviewRequest.h"

void ReviewHandler::openWriteReviewPage()
{
    Device::openWebAddress(PageAddresses::writeReviewPage());
}
