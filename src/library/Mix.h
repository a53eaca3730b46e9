#pragma once

#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObject.h"

#include <QHash>
#include <QVariantMap>

// A mix the user saved (entity "Mix").
class Mix : public ManagedObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A record is made by its context.")
    Q_PROPERTY(QVariant name READ nameProperty WRITE setNameProperty NOTIFY nameChanged)
    Q_PROPERTY(QVariant id READ idProperty WRITE setIdProperty NOTIFY idChanged)
    Q_PROPERTY(QVariant sounds READ soundsProperty WRITE setSoundsProperty NOTIFY soundsChanged)
    Q_PROPERTY(QVariantMap soundVolumes READ soundVolumeMap NOTIFY soundsChanged)

public:
    enum Attribute { Name, ID, Sounds };

    static const EntityDescription &entityDescription();
    // Every mix, in the store's own order.
    static FetchRequest fetchRequest();

    LV_OPTIONAL_ATTRIBUTE(QString, name, setName, Name)
    LV_OPTIONAL_ATTRIBUTE(QString, id, setId, ID)
    // Sound id to volume, as one dictionary value.
    LV_OPTIONAL_ATTRIBUTE(QVariantMap, sounds, setSounds, Sounds)

    // The sounds with their volumes; empty when unset or when any value is not
    // a number.
    QHash<QString, float> soundVolumes() const;
    void setSoundVolumes(const QHash<QString, float> &volumes);
    // The same as sound id to volume, for QML.
    QVariantMap soundVolumeMap() const;

signals:
    void nameChanged();
    void idChanged();
    void soundsChanged();

private:
    Mix();
};
