/*
 * Turns sort descriptors into comparable keys, so that records can be sorted in one go or placed
 * singly among sorted ones. The constructor resolves descriptors to columns, keyFor reads a
 * record's values into one part per column, and compareParts walks columns and parts side by side.
 * Keys are therefore comparable only under the order that made them. The entity is held by
 * reference and must outlive the order.
 */
#include "platform/store/FetchOrder.h"

#include "platform/store/ManagedObject.h"

#include <QDateTime>

#include <algorithm>
#include <numeric>

namespace {

bool isTextual(AttributeType type)
{
    return type == AttributeType::Text || type == AttributeType::TextList || type == AttributeType::Dictionary;
}

QString textOf(AttributeType type, const QVariant &value)
{
    // The list ["a", "b"] is compared as the text "a", a line break, "b".
    if (type == AttributeType::TextList)
        return value.toStringList().join(QLatin1Char('\n'));
    // Dictionaries are ordered by their keys alone, which QVariantMap returns sorted; values play
    // no part.
    if (type == AttributeType::Dictionary)
        return QStringList(value.toMap().keys()).join(QLatin1Char('\n'));
    return value.toString();
}

double numberOf(AttributeType type, const QVariant &value)
{
    // Milliseconds since 1970 are whole numbers that a double holds exactly up to 2^53, far beyond
    // ordinary dates.
    if (type == AttributeType::Date)
        return double(value.toDateTime().toMSecsSinceEpoch());
    if (type == AttributeType::Boolean)
        return value.toBool() ? 1 : 0;
    return value.toDouble();
}

// The locale whose name order a collated descriptor follows. A C or POSIX
// locale has no collation rules, and the collator then compares plain code
// points, ignoring the case and number settings: such a locale gets the
// default order of Unicode collation instead, which is English's.
QLocale collationLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

} // namespace

FetchOrder::FetchOrder(const EntityDescription &entity, const QList<SortDescriptor> &descriptors)
    : m_entity(entity)
{
    for (const SortDescriptor &descriptor : descriptors) {
        const int attribute = entity.attributeIndex(descriptor.key);
        if (attribute < 0)
            continue;
        // A localized comparison of a flag, number or date falls back to comparison by value.
        const bool collated = descriptor.comparison == SortDescriptor::Comparison::LocalizedStandard
            && isTextual(entity.attributes[attribute].type);
        if (collated && !m_collator) {
            m_collator.emplace(collationLocale());
            m_collator->setCaseSensitivity(Qt::CaseInsensitive);
            // Runs of digits compare as numbers, so "Part 2" comes before "Part 10".
            m_collator->setNumericMode(true);
        }
        m_columns.push_back({attribute, descriptor.ascending, collated});
    }
}

// Fills one of collation, text or number for each column and leaves the others at their defaults,
// which compareParts relies on. An unset value gets a placeholder there; isSet is what sets it
// apart from an empty text or 0.
FetchOrder::Key FetchOrder::keyFor(const ManagedObject &object) const
{
    Key key;
    key.id = object.objectID();
    key.parts.reserve(m_columns.size());
    for (const Column &column : m_columns) {
        const QVariant value = object.primitiveValue(column.attribute);
        const AttributeType type = m_entity.attributes[column.attribute].type;
        Key::Part part;
        part.isSet = value.isValid();
        if (column.collated)
            part.collation = m_collator->sortKey(part.isSet ? textOf(type, value) : QString());
        else if (isTextual(type))
            part.text = part.isSet ? textOf(type, value) : QString();
        else
            part.number = part.isSet ? numberOf(type, value) : 0;
        key.parts.push_back(std::move(part));
    }
    return key;
}

int FetchOrder::compare(const Key &a, const Key &b) const
{
    const int result = compareParts(a, b);
    if (result != 0)
        return result;
    // Ties go to the lower id, even under descending descriptors. Records with different ids thus
    // never compare equal, and a binary search finds one definite place.
    return a.id < b.id ? -1 : (a.id > b.id ? 1 : 0);
}

int FetchOrder::compareParts(const Key &a, const Key &b) const
{
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const Key::Part &x = a.parts[i];
        const Key::Part &y = b.parts[i];
        int result = 0;
        // Unset sorts below set, and the sign is flipped for descending: ascending gives unset, 1,
        // 2 and descending gives 2, 1, unset.
        if (x.isSet != y.isSet)
            result = x.isSet ? 1 : -1;
        else if (!x.isSet)
            result = 0;
        else if (x.collation)
            result = x.collation->compare(*y.collation);
        else if (x.number != y.number)
            result = x.number < y.number ? -1 : 1;
        else
            result = x.text.compare(y.text);
        if (result != 0)
            return m_columns[i].ascending ? result : -result;
    }
    return 0;
}

bool FetchOrder::dependsOn(int attribute) const
{
    return std::any_of(m_columns.cbegin(), m_columns.cend(),
                       [attribute](const Column &column) { return column.attribute == attribute; });
}

void FetchOrder::sort(QList<ManagedObject *> &objects) const
{
    if (m_columns.empty() || objects.size() < 2)
        return;
    // Keys are computed once per record rather than in each comparison. The sort then permutes
    // indices into keys, and the list is rebuilt from them.
    std::vector<Key> keys;
    keys.reserve(size_t(objects.size()));
    for (const ManagedObject *object : std::as_const(objects))
        keys.push_back(keyFor(*object));
    std::vector<size_t> order(keys.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Ties keep the list's own order, so only the descriptors are compared.
    std::stable_sort(order.begin(), order.end(),
                     [this, &keys](size_t a, size_t b) { return compareParts(keys[a], keys[b]) < 0; });
    QList<ManagedObject *> sorted;
    sorted.reserve(objects.size());
    for (size_t index : order)
        sorted.append(objects[qsizetype(index)]);
    objects = std::move(sorted);
}
