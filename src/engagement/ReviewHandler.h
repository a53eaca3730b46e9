#pragma once

// The store's write-review page of the app.
class ReviewHandler
{
public:
    ReviewHandler() = delete;

    // Opens the write-review address of the build settings in the browser;
    // nothing when it is not a web address.
    static void openWriteReviewPage();
};
