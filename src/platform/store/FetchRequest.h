#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class ManagedObject;

// One key of a fetch's order.
struct SortDescriptor
{
    enum class Comparison {
        Natural, // text by code points, numbers and dates by value
        LocalizedStandard, // text as the user's locale orders it, case-insensitive, digits by number
    };

    QString key; // an attribute name
    bool ascending = true;
    Comparison comparison = Comparison::Natural;

    static SortDescriptor natural(const QString &key, bool ascending = true)
    {
        return {key, ascending, Comparison::Natural};
    }
    static SortDescriptor localizedStandard(const QString &key, bool ascending = true)
    {
        return {key, ascending, Comparison::LocalizedStandard};
    }
};

// One condition of a fetch: the attribute holds exactly the value (numbers
// compare by value; an invalid value stands for unset).
struct AttributeEquals
{
    QString key; // an attribute name
    QVariant value;
};

// The records of one entity that meet every condition of the predicate (all
// when it is empty), in the store's own order unless sort descriptors are
// given. Unset values come first in ascending order; records equal under
// every descriptor keep the store's order.
struct FetchRequest
{
    QString entityName;
    QList<SortDescriptor> sortDescriptors;
    QList<AttributeEquals> predicate{};

    // Whether the record, of the request's entity, meets the predicate.
    bool matches(const ManagedObject &object) const;
};
