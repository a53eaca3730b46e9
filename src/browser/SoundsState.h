#pragma once

#include "library/Sound.h"
#include "platform/EnvironmentService.h"
#include "platform/store/FetchedResultsModel.h"
#include "platform/store/ObjectContext.h"

#include <QObject>
#include <QQmlEngine>

// What the Sounds screen fetches and derives: every sound of the context by
// name, live, the chips collected from them and the recent-additions test,
// which reads "lastSoundsUpdateDate" at each call. What it derives from the
// sounds is kept until they change, so a visit that finds them as they were
// costs nothing. The context is the environment's unless a test sets its own.
class SoundsState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ObjectContext *managedObjectContext READ managedObjectContext WRITE setManagedObjectContext NOTIFY
                   managedObjectContextChanged)
    Q_PROPERTY(FetchedResultsModel *sounds READ sounds NOTIFY soundsChanged)

public:
    explicit SoundsState(QObject *parent = nullptr);

    ObjectContext *managedObjectContext() const { return m_context; }
    void setManagedObjectContext(ObjectContext *context) { m_context.set(context); }
    FetchedResultsModel *sounds() const { return m_sounds; }

    Q_INVOKABLE QStringList collectFilters() const;
    Q_INVOKABLE bool hasRecentlyAddedSounds() const;

signals:
    void managedObjectContextChanged();
    void soundsChanged();

private:
    void contextSwitched();
    // Derives the chips and the newest creation time again when the sounds
    // changed since.
    void derive() const;

    EnvironmentService<ObjectContext> m_context;
    FetchedResultsModel *m_sounds = nullptr;
    mutable bool m_isDerivedStale = true;
    mutable QStringList m_filters;
    // The newest sound alone, or none: it decides whether some sound is new.
    mutable QList<Sound *> m_newest;
};
