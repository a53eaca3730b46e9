#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

// Where the sign-in client keeps the secret that signs the user back in on
// the next launch. Answers arrive on the caller's thread, later.
class CredentialStore
{
public:
    virtual ~CredentialStore() = default;

    // Reads the secret; no value when none is kept or the store cannot be read.
    virtual void read(std::function<void(std::optional<QByteArray>)> done) = 0;
    virtual void write(const QByteArray &secret) = 0;
    virtual void remove() = 0;
};

// Keeps the secret for this run only.
class MemoryCredentialStore final : public CredentialStore
{
public:
    void read(std::function<void(std::optional<QByteArray>)> done) override;
    void write(const QByteArray &secret) override;
    void remove() override;

private:
    std::optional<QByteArray> m_secret;
};
