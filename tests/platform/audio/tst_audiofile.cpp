/*
 * Encodes known signals to MP3 with Mp3Fixture in a temporary folder, then checks what AudioFile
 * makes of them. A good file must open with the exact length at 44.1 kHz and read into an
 * AudioPCMBuffer close to the source sine. Bad input is built by hand or by damaging encoded
 * streams, and must end in a null file or a failed read with an error text. The _data slots build
 * the rows for the slot of the same name.
 */
#include "Mp3Fixture.h"

#include "platform/audio/AudioFile.h"
#include "platform/audio/AudioPCMBuffer.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

class TestAudioFile : public QObject
{
    Q_OBJECT

private slots:
    void decodesGaplessInTheEngineFormat_data();
    void decodesGaplessInTheEngineFormat();
    void readStopsAtTheBufferCapacity();
    void refusesWhatIsNotPlayableAudio_data();
    void refusesWhatIsNotPlayableAudio();
    void refusesWhatDoesNotDecodeCleanly_data();
    void refusesWhatDoesNotDecodeCleanly();

private:
    // Shared by the tests, which keep apart by file name; the folder itself also serves as the
    // path of the "folder" row.
    QTemporaryDir m_dir;
};

void TestAudioFile::decodesGaplessInTheEngineFormat_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channelCount");
    QTest::addColumn<qsizetype>("frames");

    QTest::newRow("44.1 kHz stereo, 1 s") << 44100 << 2 << qsizetype(44100);
    // A length that is no multiple of 100 or 1000, so a count rounded to some block size would
    // show.
    QTest::newRow("44.1 kHz stereo, odd length") << 44100 << 2 << qsizetype(12345);
    QTest::newRow("48 kHz mono") << 48000 << 1 << qsizetype(48000);
    // 1.5 s of source: 33075 frames at 22.05 kHz must come out as 66150 at 44.1 kHz.
    QTest::newRow("22.05 kHz stereo") << 22050 << 2 << qsizetype(33075);
}

// The frame count is exact and the samples line up with the source: a
// shifted or padded decode would be far off the source somewhere.
void TestAudioFile::decodesGaplessInTheEngineFormat()
{
    QFETCH(int, sampleRate);
    QFETCH(int, channelCount);
    QFETCH(qsizetype, frames);

    const Mp3Fixture::Options options{sampleRate, channelCount, 128, true};
    // The name holds rate and channels but not the length, so both 44.1 kHz stereo rows use
    // tone-44100-2.mp3, one after the other.
    const QString path = m_dir.filePath(QStringLiteral("tone-%1-%2.mp3").arg(sampleRate).arg(channelCount));
    const double frequency = 441;
    QString error;
    QVERIFY2(Mp3Fixture::write(path, Mp3Fixture::sine(frames, frequency, 0.5f, options), options, &error),
             qPrintable(error));

    const auto file = AudioFile::open(path, &error);
    QVERIFY2(file, qPrintable(error));
    // Length is counted in output frames, after resampling: 48000 frames at 48 kHz give 44100, and
    // 12345 at 44.1 kHz stay 12345.
    const qint64 expectedLength = std::llround(double(frames) * 44100.0 / sampleRate);
    QCOMPARE(file->length(), expectedLength);
    QCOMPARE(file->processingFormat(), AudioFormat::standard());

    // Room for the whole file, so a single read has to deliver all of it.
    const auto buffer = AudioPCMBuffer::create(file->processingFormat(), quint32(file->length()));
    QVERIFY(buffer);
    QVERIFY2(file->read(*buffer, &error), qPrintable(error));
    QCOMPARE(qint64(buffer->frameLength()), expectedLength);

    // The right channel of a stereo source is expected at half the level of the left, which would
    // expose swapped or mixed channels. A mono source must reach both sides at full level.
    const float rightScale = channelCount == 1 ? 1.0f : 0.5f;
    double worst = 0;
    for (qint64 i = 0; i < expectedLength; ++i) {
        // At 441 Hz a period is 100 output frames. A decode shifted by two frames would differ by
        // up to about 0.063 near the zero crossings, beyond the 0.05 allowed for the losses of the
        // codec.
        const float expected = 0.5f * float(std::sin(2 * M_PI * frequency * double(i) / 44100.0));
        worst = std::max(worst, double(std::abs(buffer->data()[2 * i] - expected)));
        worst = std::max(worst, double(std::abs(buffer->data()[2 * i + 1] - expected * rightScale)));
    }
    QVERIFY2(worst < 0.05, qPrintable(QStringLiteral("largest difference from the source: %1").arg(worst)));
}

// A file longer than the buffer is no error: of 4410 frames the first read takes 1000 and still
// returns true.
void TestAudioFile::readStopsAtTheBufferCapacity()
{
    const Mp3Fixture::Options options;
    const QString path = m_dir.filePath(QStringLiteral("short.mp3"));
    QVERIFY(Mp3Fixture::write(path, Mp3Fixture::sine(4410, 441, 0.5f, options), options));
    const auto file = AudioFile::open(path);
    QVERIFY(file);
    const auto buffer = AudioPCMBuffer::create(file->processingFormat(), 1000);
    QVERIFY(file->read(*buffer));
    QCOMPARE(buffer->frameLength(), 1000u);
}

void TestAudioFile::refusesWhatIsNotPlayableAudio_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");

    QTest::newRow("missing") << QStringLiteral("missing.mp3") << QByteArray();
    // An empty name leaves the path at the temporary folder itself.
    QTest::newRow("folder") << QString() << QByteArray();
    QTest::newRow("empty") << QStringLiteral("empty.mp3") << QByteArray("");
    QTest::newRow("text") << QStringLiteral("text.mp3") << QByteArray("not audio at all\n").repeated(400);
    // The length 16 is given because the literal holds zero bytes, at the first of which a plain
    // QByteArray would end.
    QTest::newRow("png") << QStringLiteral("icon.mp3") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16).repeated(500);
    // 390 s of 8 kHz frames in 390 kB: past 128 MiB once decoded.
    QTest::newRow("past the decoded size") << QStringLiteral("long.mp3") << QByteArray("long");
}

void TestAudioFile::refusesWhatIsNotPlayableAudio()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);

    QString path = m_dir.path();
    if (!name.isEmpty())
        path = m_dir.filePath(name);
    // The word is a marker, swapped here for the real contents. The chunk is 80000 frames at 8
    // kHz, or 10 s, and 39 of them make 390 s. As 44.1 kHz stereo floats that is 390 * 44100 * 8 =
    // 137,592,000 bytes, against 134,217,728 in 128 MiB.
    if (contents == "long") {
        const Mp3Fixture::Options options{8000, 1, 8, false};
        const QString chunkPath = m_dir.filePath(QStringLiteral("chunk.mp3"));
        QVERIFY(Mp3Fixture::write(chunkPath, Mp3Fixture::sine(80000, 441, 0.5f, options), options));
        QFile chunk(chunkPath);
        QVERIFY(chunk.open(QIODevice::ReadOnly));
        contents = chunk.readAll().repeated(39);
    }
    // The missing file must not be created, and a folder cannot be written to. The inner scope
    // closes the file, so its bytes are on disk before AudioFile opens it.
    if (name != QStringLiteral("missing.mp3") && !name.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    QString error;
    QVERIFY(!AudioFile::open(path, &error));
    QVERIFY(!error.isEmpty());
}

void TestAudioFile::refusesWhatDoesNotDecodeCleanly_data()
{
    QTest::addColumn<QByteArray>("contents");

    const Mp3Fixture::Options options;
    const QString quietPath = m_dir.filePath(QStringLiteral("quiet.mp3"));
    QVERIFY(Mp3Fixture::write(quietPath, Mp3Fixture::sine(3 * 44100, 441, 0.125f, options), options));
    QFile quietFile(quietPath);
    QVERIFY(quietFile.open(QIODevice::ReadOnly));
    const QByteArray quiet = quietFile.readAll();

    // Noise with a frame header every 417 bytes, where a 128 kbit/s frame
    // would begin: every header leads the decoder to a frame of garbage.
    QByteArray synced(200000, Qt::Uninitialized);
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    QRandomGenerator random(54);
    for (char &byte : synced)
        byte = char(random.bounded(256));
    // 144 * 128000 / 44100 is 417.96, hence 417 bytes for a frame without padding. Four bytes
    // replace four, so the size stays at 200000, and the bound keeps the last header inside it.
    for (qsizetype at = 0; at + 4 < synced.size(); at += 417)
        synced.replace(at, 4, QByteArray::fromHex("fffb9064"));
    QTest::newRow("random bytes with frame syncs") << synced;

    // Part of the stream written again and again in its middle, as a broken
    // copy leaves it: frames cut off and referring to the wrong bits.
    const qsizetype chunkStart = quiet.size() / 3;
    const QByteArray chunk = quiet.mid(chunkStart, 3000);
    // The stream resumes at chunkStart, not after the chunk, so the same 3000 bytes stand 21 times
    // in a row.
    QTest::newRow("a repeated chunk") << quiet.left(chunkStart) + chunk.repeated(20) + quiet.mid(chunkStart);

    // A clean stream of a full-scale square decodes to overshoots past it.
    std::vector<float> square(44100 * 2);
    // The sign flips every 100 floats: 0 to 99 are -0.99, 100 to 199 are 0.99.
    for (size_t i = 0; i < square.size(); ++i)
        square[i] = (i / 100) % 2 ? 0.99f : -0.99f;
    const QString squarePath = m_dir.filePath(QStringLiteral("square.mp3"));
    QVERIFY(Mp3Fixture::write(squarePath, square, options));
    QFile squareFile(squarePath);
    QVERIFY(squareFile.open(QIODevice::ReadOnly));
    QTest::newRow("beyond full scale") << squareFile.readAll();
}

// Refused when opened or when read, with the file named either way.
void TestAudioFile::refusesWhatDoesNotDecodeCleanly()
{
    QFETCH(QByteArray, contents);
    const QString path = m_dir.filePath(QStringLiteral("damaged.mp3"));
    QFile file(path);
    // The rows share one file name, so what the previous row wrote has to go first.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(contents), contents.size());
    file.close();

    QString error;
    // Either step may refuse the contents. If open succeeds, the read has to fail and fill the
    // same error string, which the last check then examines for both cases.
    if (const auto audio = AudioFile::open(path, &error)) {
        const auto buffer = AudioPCMBuffer::create(audio->processingFormat(), quint32(audio->length()));
        QVERIFY(buffer);
        QVERIFY(!audio->read(*buffer, &error));
    }
    QVERIFY2(error.contains(path), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestAudioFile)
#include "tst_audiofile.moc"
