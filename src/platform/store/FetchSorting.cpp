/*
 * Sorts a list of records in place by several descriptors. Values are first read into columns, one
 * per usable descriptor with an entry per record, and a stable sort of record indices then
 * compares the columns in descriptor order until one differs. The list is rebuilt from the sorted
 * indices, so records equal in all columns keep their relative order.
 */
#include "platform/store/FetchSorting.h"

#include "platform/store/ManagedObject.h"

#include <QCollator>
#include <QDateTime>

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace {

// The values one descriptor compares, computed once per record.
struct SortColumn
{
    // Points into the caller's descriptor list, which outlives the columns.
    const SortDescriptor *descriptor = nullptr;
    AttributeType type = AttributeType::Text;
    // Indexed by the record's position in the unsorted list, as are the vectors below. Of numbers,
    // texts and collationKeys, one is filled per column, and compare picks it by which is not
    // empty.
    std::vector<bool> isSet;
    std::vector<double> numbers;
    std::vector<QString> texts;
    std::vector<std::optional<QCollatorSortKey>> collationKeys;

    int compare(size_t a, size_t b) const
    {
        // Unset ranks below set, so unset records lead in ascending order and trail in descending
        // order.
        if (isSet[a] != isSet[b])
            return isSet[a] ? 1 : -1;
        if (!isSet[a])
            return 0;
        if (!collationKeys.empty())
            return collationKeys[a]->compare(*collationKeys[b]);
        if (!texts.empty())
            return texts[a].compare(texts[b]);
        if (numbers[a] == numbers[b])
            return 0;
        return numbers[a] < numbers[b] ? -1 : 1;
    }
};

bool isTextual(AttributeType type)
{
    return type == AttributeType::Text || type == AttributeType::TextList || type == AttributeType::Dictionary;
}

QString textOf(AttributeType type, const QVariant &value)
{
    if (type == AttributeType::TextList)
        return value.toStringList().join(QLatin1Char('\n'));
    // Two dictionaries with the same keys but different values compare as equal.
    if (type == AttributeType::Dictionary)
        return QStringList(value.toMap().keys()).join(QLatin1Char('\n'));
    return value.toString();
}

double numberOf(AttributeType type, const QVariant &value)
{
    // Dates become milliseconds since 1970, so they share the numeric path with flags and numbers.
    if (type == AttributeType::Date)
        return double(value.toDateTime().toMSecsSinceEpoch());
    if (type == AttributeType::Boolean)
        return value.toBool() ? 1 : 0;
    return value.toDouble();
}

} // namespace

void sortObjects(QList<ManagedObject *> &objects, const EntityDescription &entity,
                 const QList<SortDescriptor> &descriptors)
{
    // Also ensures at least two entries per column, which compare needs to tell a filled vector
    // from an unused one.
    if (descriptors.isEmpty() || objects.size() < 2)
        return;
    const size_t count = size_t(objects.size());
    std::optional<QCollator> collator;
    std::vector<SortColumn> columns;
    for (const SortDescriptor &descriptor : descriptors) {
        const int attribute = entity.attributeIndex(descriptor.key);
        // An unknown key adds no column, so the remaining descriptors move up in rank.
        if (attribute < 0)
            continue;
        SortColumn column;
        column.descriptor = &descriptor;
        column.type = entity.attributes[attribute].type;
        column.isSet.resize(count);
        const bool collated = descriptor.comparison == SortDescriptor::Comparison::LocalizedStandard && isTextual(column.type);
        // The collator is built for the first collated descriptor and shared by later ones.
        if (collated && !collator) {
            collator.emplace(QLocale());
            collator->setCaseSensitivity(Qt::CaseInsensitive);
            collator->setNumericMode(true);
        }
        for (size_t i = 0; i < count; ++i) {
            const QVariant value = objects[qsizetype(i)]->primitiveValue(attribute);
            // Unset records still push a placeholder below, which keeps the vectors aligned with
            // the record indices.
            column.isSet[i] = value.isValid();
            if (collated)
                column.collationKeys.push_back(collator->sortKey(value.isValid() ? textOf(column.type, value) : QString()));
            else if (isTextual(column.type))
                column.texts.push_back(value.isValid() ? textOf(column.type, value) : QString());
            else
                column.numbers.push_back(value.isValid() ? numberOf(column.type, value) : 0);
        }
        columns.push_back(std::move(column));
    }
    // With no usable descriptor the list keeps its order.
    if (columns.empty())
        return;

    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&columns](size_t a, size_t b) {
        for (const SortColumn &column : columns) {
            const int result = column.compare(a, b);
            // Descending swaps the test instead of reversing the sorted list, which would also
            // reverse ties.
            if (result != 0)
                return column.descriptor->ascending ? result < 0 : result > 0;
        }
        // Equal records must yield false both ways for a valid ordering.
        return false;
    });
    QList<ManagedObject *> sorted;
    sorted.reserve(objects.size());
    for (size_t index : order)
        sorted.append(objects[qsizetype(index)]);
    objects = std::move(sorted);
}
