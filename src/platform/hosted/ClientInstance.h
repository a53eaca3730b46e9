#pragma once

#include <QCoreApplication>

// The app's one instance of a hosted-service client: made on first use, from
// any thread, and living on the main thread for the rest of the run.
template<class Client>
Client *mainThreadInstance()
{
    static Client *const instance = [] {
        auto *client = new Client;
        client->moveToThread(QCoreApplication::instance()->thread());
        return client;
    }();
    return instance;
}
