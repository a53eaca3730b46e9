/*
 * Tests a record against a fetch's conditions, stopping at the first that fails; an empty
 * predicate accepts every record.
 */
#include "platform/store/FetchRequest.h"

#include "platform/store/ManagedObject.h"

#include <algorithm>

bool FetchRequest::matches(const ManagedObject &object) const
{
    return std::all_of(predicate.cbegin(), predicate.cend(), [&object](const AttributeEquals &condition) {
        const QVariant value = object.primitiveValue(condition.key);
        // Unset matches unset, and nothing else.
        if (!value.isValid() || !condition.value.isValid())
            return value.isValid() == condition.value.isValid();
        // Values that Qt cannot compare are unordered, so they do not match.
        return QVariant::compare(value, condition.value) == QPartialOrdering::Equivalent;
    });
}
