#include "engine/MixerEngine.h"

#include "library/FirebaseManager.h"
#include "library/Sound.h"
#include "platform/console/Console.h"
#include "platform/store/ObjectContext.h"

#include <QFileInfo>

void MixerEngine::tapSound(ObjectContext *context, Sound *sound, FirebaseManager *firebaseManager)
{
    if (!sound)
        return;
    repairIcon(context, sound, firebaseManager);
    // A stored path whose file has gone counts as no path: the audio is
    // fetched again rather than failing quietly on every tap.
    if (sound->localAudioFilePath() && QFileInfo(sound->localAudioFileURL().toLocalFile()).isFile()) {
        playTappedSound(sound);
        return;
    }
    // The completion holds the engine and the record, not the tile: it plays
    // when the tile that was tapped has gone.
    QPointer<MixerEngine> engine(this);
    QPointer<Sound> record(sound);
    downloadAudio(context, sound, [engine, record] {
        if (engine && record)
            engine->playTappedSound(record);
    });
}

void MixerEngine::repairIcon(ObjectContext *context, Sound *sound, FirebaseManager *firebaseManager)
{
    if (sound->localIconFilePath() && QFileInfo(sound->localIconFileURL().toLocalFile()).isFile())
        return;
    if (!firebaseManager)
        return;
    const QString relativePath = firebaseManager->downloadFile(sound->safeID(), QStringLiteral("png"));
    // An id that cannot name a file gets no path; downloadFile has said so.
    if (relativePath.isEmpty())
        return;
    sound->setLocalIconFilePath(relativePath);
    QString error;
    if (context && !context->save(&error))
        Console::printError(error);
}

void MixerEngine::playTappedSound(Sound *sound)
{
    setSelectedMix(nullptr);
    toggleSound(sound, 0.5f);
    emit soundPlayed(sound);
}
