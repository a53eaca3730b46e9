#pragma once

#include "platform/hosted/CredentialStore.h"

#include <QString>

#include <memory>

// Keeps the secret in the system keychain (the desktop's secret service).
// Where none runs, nothing is kept (the client holds the secret in memory for
// this run): it never falls back to a plain file.
class KeychainCredentialStore final : public CredentialStore
{
public:
    KeychainCredentialStore(const QString &service, const QString &key);

    void read(std::function<void(std::optional<QByteArray>)> done) override;
    void write(const QByteArray &secret) override;
    void remove() override;

private:
    const QString m_service;
    const QString m_key;
    // Shared with the running jobs, which may end after the store.
    std::shared_ptr<bool> m_isKeychainAvailable = std::make_shared<bool>(true);
};
