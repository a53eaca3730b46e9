#pragma once

#include "platform/store/FetchRequest.h"

#include <QCollator>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

class ManagedObject;
struct EntityDescription;

// The order of a fetch request over the records of one entity: by its sort
// descriptors (unset values first when ascending), then by the store's own
// order. Descriptors that name no attribute of the entity are ignored.
class FetchOrder
{
public:
    // What one record is ordered by, computed once per record.
    struct Key
    {
        struct Part
        {
            bool isSet = false;
            double number = 0;
            QString text;
            std::optional<QCollatorSortKey> collation;
        };
        std::vector<Part> parts;
        qint64 id = 0;
    };

    FetchOrder(const EntityDescription &entity, const QList<SortDescriptor> &descriptors);

    Key keyFor(const ManagedObject &object) const;
    // Negative, zero or positive as a comes before, with or after b.
    int compare(const Key &a, const Key &b) const;
    // Whether a change of the attribute can move a record.
    bool dependsOn(int attribute) const;

    // Orders the records, stably.
    void sort(QList<ManagedObject *> &objects) const;

private:
    struct Column
    {
        int attribute;
        bool ascending;
        bool collated;
    };

    int compareParts(const Key &a, const Key &b) const;

    const EntityDescription &m_entity;
    std::vector<Column> m_columns;
    std::optional<QCollator> m_collator;
};
