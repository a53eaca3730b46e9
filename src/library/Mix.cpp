/*
 * Describes the Mix record to the store and converts its volumes between the stored dictionary and
 * typed forms. The stored dictionary is the only source: both readers derive from it on each call,
 * and the QML map is built from the typed hash, so it follows the same all-or-nothing rule.
 */
#include "library/Mix.h"

const EntityDescription &Mix::entityDescription()
{
    // Built once, on first call. The factory lambda stands inside a member function because the
    // constructor is private.
    static const EntityDescription entity{
        QStringLiteral("Mix"),
        {
            {QStringLiteral("name"), AttributeType::Text},
            {QStringLiteral("id"), AttributeType::Text},
            {QStringLiteral("sounds"), AttributeType::Dictionary},
        },
        [](const EntityDescription &) -> ManagedObject * { return new Mix; },
    };
    return entity;
}

FetchRequest Mix::fetchRequest()
{
    return FetchRequest{entityDescription().name, {}};
}

Mix::Mix()
    : ManagedObject(entityDescription())
{
}

QHash<QString, float> Mix::soundVolumes() const
{
    QHash<QString, float> volumes;
    const QVariantMap stored = sounds().value_or(QVariantMap());
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        switch (it.value().metaType().id()) {
        case QMetaType::Float:
        case QMetaType::Double:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            volumes.insert(it.key(), it.value().toFloat());
            break;
        default:
            // One bad value discards the whole result: {"rain": 0.5, "wind": "loud"} gives an
            // empty hash, not just "rain".
            return {};
        }
    }
    return volumes;
}

void Mix::setSoundVolumes(const QHash<QString, float> &volumes)
{
    // The dictionary is replaced, not merged; an empty hash stores an empty dictionary rather than
    // unsetting it.
    QVariantMap stored;
    for (auto it = volumes.cbegin(); it != volumes.cend(); ++it)
        stored.insert(it.key(), QVariant(it.value()));
    setSounds(stored);
}

QVariantMap Mix::soundVolumeMap() const
{
    QVariantMap map;
    const QHash<QString, float> volumes = soundVolumes();
    for (auto it = volumes.cbegin(); it != volumes.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}
