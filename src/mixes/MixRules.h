#pragma once

#include "engine/MixerEngine.h"
#include "library/Mix.h"
#include "platform/store/ObjectContext.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The mix rules for the QML views: `MixRules.createMix(context, engine, name)`.
class MixRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE Mix *createMix(ObjectContext *context, MixerEngine *engine, const QString &name) const;
    Q_INVOKABLE void renameMix(ObjectContext *context, MixerEngine *engine, Mix *mix, const QString &name) const;
    Q_INVOKABLE void deleteMix(ObjectContext *context, MixerEngine *engine, Mix *mix) const;

    Q_INVOKABLE QString shownName(const Mix *mix) const;
    Q_INVOKABLE QString cardTitle(const Mix *mix) const;
    Q_INVOKABLE QString soundCountText(int count) const;
};
