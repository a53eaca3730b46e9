#pragma once

#include "EngineFixture.h"

#include "library/Sound.h"
#include "platform/store/ObjectContext.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The surroundings of a screen under a Qt Quick test: a scratch data root
// with its own store. One at a time per process (the data root is the
// process's). In a test file:
//   import Lunavendrel.Testing
//   ScreenEnvironment { id: environment }
//   ... environment.managedObjectContext, environment.addSound("rain", "sound")
class ScreenEnvironment : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ObjectContext *managedObjectContext READ managedObjectContext CONSTANT)
    Q_PROPERTY(QString dataRoot READ dataRoot CONSTANT)

public:
    explicit ScreenEnvironment(QObject *parent = nullptr);
    ~ScreenEnvironment() override;

    ObjectContext *managedObjectContext() const;
    QString dataRoot() const;

    // An unsaved sound of the type's raw value, named like its id, with an
    // audio file of its own under the Library directory.
    Q_INVOKABLE Sound *addSound(const QString &id, const QString &type = QStringLiteral("sound"));

private:
    std::unique_ptr<EngineFixture> m_fixture;
    int m_addedSounds = 0;
};
