// Generates the built-in sounds and icons of the app package from the
// built-in catalogue table: "<id>.mp3" and "<id>.png" per row, and the
// notification sound. The build runs it in shards, one process per shard.

#include "Dsp.h"
#include "Icons.h"
#include "Mp3Encoder.h"
#include "Recipes.h"
#include "SoundGlyphs.h"
#include "library/BuiltInSounds.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <malloc.h>

using namespace Qt::StringLiterals;

namespace {

// Every loop is brought to the same loudness, so that a mix is balanced.
constexpr double targetLoudness = -20.0;
constexpr int vbrQuality = 6;

void fail(const QString &message)
{
    std::fprintf(stderr, "soundgen: %s\n", qPrintable(message));
}

// A stable seed per id, the same on every machine and run.
std::uint64_t seedFor(const QString &id)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : id.toUtf8()) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

bool writeFile(const QString &path, const char *data, qsizetype size)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data, size) != size || !file.commit()) {
        fail(u"cannot write "_s + path + u": "_s + file.errorString());
        return false;
    }
    return true;
}

bool writeMp3(const soundgen::Stereo &loop, const QString &path)
{
    std::vector<unsigned char> mp3;
    std::string error;
    if (!soundgen::encodeMp3(loop, vbrQuality, mp3, &error)) {
        fail(path + u": "_s + QString::fromStdString(error));
        return false;
    }
    return writeFile(path, reinterpret_cast<const char *>(mp3.data()), qsizetype(mp3.size()));
}

bool generateRow(const SoundData &row, const QDir &output)
{
    const auto recipe = soundgen::recipes().find(row.name.toStdString());
    if (recipe == soundgen::recipes().end()) {
        fail(u"no recipe for \""_s + row.name + u"\""_s);
        return false;
    }
    soundgen::Stereo loop(soundgen::seconds(recipe->second.seconds));
    soundgen::Random random(seedFor(row.id));
    recipe->second.make(loop, random);
    soundgen::normalise(loop, targetLoudness);
    if (!writeMp3(loop, output.filePath(row.id + u".mp3"_s)))
        return false;

    const QImage icon = Icons::render(SoundGlyphs::glyphFor(row.id));
    if (icon.isNull()) {
        fail(u"no glyph for \""_s + row.name + u"\""_s);
        return false;
    }
    const QString iconPath = output.filePath(row.id + u".png"_s);
    QSaveFile file(iconPath);
    if (!file.open(QIODevice::WriteOnly) || !icon.save(&file, "PNG") || !file.commit()) {
        fail(u"cannot write "_s + iconPath);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // The synthesis allocates and frees many loop-sized buffers: keep freed
    // memory for reuse instead of handing it back to the system each time.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Generates the built-in sounds and icons."_s);
    parser.addHelpOption();
    parser.addOption({u"output"_s, u"Folder of the package resources."_s, u"dir"_s});
    parser.addOption({u"shard"_s, u"Which shard of the rows to make."_s, u"k"_s, u"0"_s});
    parser.addOption({u"shards"_s, u"How many shards the rows are split into."_s, u"n"_s, u"1"_s});
    parser.addOption({u"chime"_s, u"Make the notification sound instead of rows."_s});
    parser.process(application);

    const QString outputPath = parser.value(u"output"_s);
    bool shardOk = false, shardsOk = false;
    const int shard = parser.value(u"shard"_s).toInt(&shardOk);
    const int shards = parser.value(u"shards"_s).toInt(&shardsOk);
    if (outputPath.isEmpty() || !shardOk || !shardsOk || shards < 1 || shard < 0 || shard >= shards) {
        fail(u"usage: soundgen --output DIR [--shard K --shards N | --chime]"_s);
        return 2;
    }
    if (!QDir().mkpath(outputPath)) {
        fail(u"cannot create "_s + outputPath);
        return 1;
    }
    const QDir output(outputPath);

    if (parser.isSet(u"chime"_s)) {
        soundgen::Stereo chime = soundgen::chime();
        soundgen::normalise(chime, targetLoudness);
        return writeMp3(chime, output.filePath(u"Time for Bed.mp3"_s)) ? 0 : 1;
    }

    const QList<SoundData> rows = BuiltInSounds::preloadedSoundsData(QDateTime::currentDateTimeUtc());
    for (qsizetype i = shard; i < rows.size(); i += shards) {
        if (!generateRow(rows[i], output))
            return 1;
    }
    return 0;
}
