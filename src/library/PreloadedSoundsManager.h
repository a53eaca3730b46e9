#pragma once

#include "library/SoundData.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class ObjectContext;

// Brings the sounds that ship inside the app package into the store. The app
// runs the import at every start, on the main thread, on the view context.
class PreloadedSoundsManager
{
public:
    // The one instance of the run, made on first use: its table is stamped
    // with the moment it is made.
    static PreloadedSoundsManager &shared();

    // An instance whose table is stamped with builtAt (tests).
    explicit PreloadedSoundsManager(const QDateTime &builtAt);

    const QList<SoundData> &preloadedSoundsArray() const { return m_preloadedSoundsArray; }
    const QStringList &deletedPreloadedSoundsIDs() const { return m_deletedPreloadedSoundsIDs; }

    // Deletes the stored sounds whose ids were withdrawn, with their folders,
    // and inserts every row whose id the store does not hold, with copies of
    // its two package files; then, when anything changed, tags the newest
    // sounds and saves the context. Failures are printed.
    void loadPreloadedSounds(ObjectContext &context) const;

    // Copies the package resource "<id>.<extension>" to the sound's Library
    // folder by streaming, replacing any file there, and returns its relative
    // path "sounds/<id>/<id>.<extension>". No value when the package holds no
    // such resource, or when it cannot be read, or the folder or file cannot be
    // written; then nothing is printed.
    static std::optional<QString> copyBundledFile(const QString &id, const QString &extension);

    // The "new" tagging over every sound of the context, without a save.
    static void markNewSounds(ObjectContext &context);

private:
    QList<SoundData> m_preloadedSoundsArray;
    QStringList m_deletedPreloadedSoundsIDs;
};
