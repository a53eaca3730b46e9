#pragma once

#include "platform/hosted/Document.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The hosted document database, read only. Calls may come from any thread;
// each completion runs once, later, on the thread the client lives on (the
// main thread for the app's clients), with a value or with an error text.
class DocumentDatabase
{
public:
    virtual ~DocumentDatabase() = default;

    using DocumentCompletion = std::function<void(std::optional<Document> document, const QString &error)>;
    using QueryCompletion = std::function<void(std::optional<QList<Document>> documents, const QString &error)>;

    // Fetches one document. A document the database does not hold is no
    // error: it arrives with exists false and no fields.
    virtual void getDocument(const QString &collection, const QString &documentId, DocumentCompletion completion) = 0;

    // Fetches the documents of the collection whose number field is at least
    // value, in the database's order. Documents without that field are not
    // selected.
    virtual void queryAtLeast(const QString &collection, const QString &field, double value, QueryCompletion completion)
        = 0;
};
