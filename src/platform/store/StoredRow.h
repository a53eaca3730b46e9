#pragma once

#include "platform/store/EntityDescription.h"

#include <QList>
#include <QVariant>

// A record as plain values, the form in which records travel between the
// SQLite file and the contexts and from a child context to its parent.
struct StoredRow
{
    const EntityDescription *entity = nullptr;
    qint64 id = 0;
    QList<QVariant> values; // in the entity's attribute order
};

// What a save hands on: new records, changed records with the attributes that
// changed (one bit per attribute), deleted records.
struct ObjectChanges
{
    struct Update
    {
        StoredRow row;
        quint64 changedAttributes = 0;
    };

    QList<StoredRow> inserted;
    QList<Update> updated;
    QList<StoredRow> deleted; // entity and id only

    bool isEmpty() const { return inserted.isEmpty() && updated.isEmpty() && deleted.isEmpty(); }
};
