#pragma once

#include <QList>
#include <QString>

// One key of a fetch's order.
struct SortDescriptor
{
    enum class Comparison {
        Natural,           // text by code points, numbers and dates by value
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

// All records of one entity, in the store's own order unless sort descriptors
// are given. Unset values come first in ascending order; records equal under
// every descriptor keep the store's order.
struct FetchRequest
{
    QString entityName;
    QList<SortDescriptor> sortDescriptors;
};
