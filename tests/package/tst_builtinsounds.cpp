/*
 * Decodes the packaged MP3 loops, loads their PNG icons and measures both. The tests build on one
 * another: initTestCase fills m_rows, which the others look names and ids up in, and
 * everyRowHasItsIconAndLoop keeps the start of each loop in m_openings for
 * noTwoRowsShareTheirAudio. That last comparison therefore fails at its size check when it is run
 * alone. Audio passes through decode, which delivers separate left and right samples at one fixed
 * rate.
 */
#include "library/BuiltInSounds.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QTest>

#include <fftw3.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

// Checks the generated sounds and icons of the app package against what the
// app relies on: a file pair per row, exact gapless loops without a click at
// the seam, balanced levels, true noise colours and binaural beats.
class TestBuiltInSounds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyRowHasItsIconAndLoop_data();
    void everyRowHasItsIconAndLoop();
    void noisesHaveTheirSpectralSlope_data();
    void noisesHaveTheirSpectralSlope();
    void brainwavesBeatInTheirBand_data();
    void brainwavesBeatInTheirBand();
    void noTwoRowsShareTheirAudio();
    void notificationSoundIsAShortChime();

private:
    // Both channels have the same length, because decode appends to them in pairs; frames() relies
    // on that.
    struct Audio
    {
        std::vector<float> left, right;
        std::size_t frames() const { return left.size(); }
    };

    static QString resource(const QString &name)
    {
        return QStringLiteral(LUNAVENDREL_PACKAGE_RESOURCES_DIR "/") + name;
    }
    // Appends to the given audio, so callers pass an empty one. After a failure it may hold the
    // part decoded so far.
    static bool decode(const QString &path, Audio &audio);
    // Gives an empty Audio for a name that is not in m_rows, so callers check frames() first.
    Audio decodeRow(const QString &name);

    QList<SoundData> m_rows;
    // Keyed by row id, with the same number of samples for each row.
    QHash<QString, std::vector<float>> m_openings; // the first seconds of each row, left channel
};

// Frame counts are turned into seconds and spectrum bins into Hz with this rate, so decode refuses
// a stream that comes out at another one.
constexpr int sampleRate = 44100;

bool TestBuiltInSounds::decode(const QString &path, Audio &audio)
{
    mpg123_handle *handle = mpg123_new(nullptr, nullptr);
    if (!handle)
        return false;
    // Gapless decoding drops the encoder's delay and padding, without which the whole-second and
    // seam checks would measure the encoder's extra frames.
    mpg123_param(handle, MPG123_FLAGS, MPG123_GAPLESS | MPG123_FORCE_FLOAT | MPG123_QUIET, 0);
    // Clears the list of accepted output formats, so that the one added next is the only one the
    // decoder may deliver.
    mpg123_format_none(handle);
    mpg123_format(handle, sampleRate, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    bool ok = mpg123_open(handle, QFile::encodeName(path).constData()) == MPG123_OK;
    std::vector<float> buffer(16384);
    while (ok) {
        size_t bytes = 0;
        const int result = mpg123_read(handle, reinterpret_cast<unsigned char *>(buffer.data()),
                                       buffer.size() * sizeof(float), &bytes);
        // The samples are taken before the result is looked at, since the read that reports the
        // end may still deliver some. The condition i + 1 keeps an unpaired float out.
        for (size_t i = 0; i + 1 < bytes / sizeof(float); i += 2) {
            audio.left.push_back(buffer[i]);
            audio.right.push_back(buffer[i + 1]);
        }
        if (result == MPG123_DONE)
            break;
        // A new format is normally announced by the first read, before any samples, and is no
        // error.
        ok = result == MPG123_OK || result == MPG123_NEW_FORMAT;
    }
    long rate = 0;
    int channels = 0, encoding = 0;
    ok = ok && mpg123_getformat(handle, &rate, &channels, &encoding) == MPG123_OK && rate == sampleRate
        && channels == 2;
    mpg123_close(handle);
    mpg123_delete(handle);
    return ok;
}

TestBuiltInSounds::Audio TestBuiltInSounds::decodeRow(const QString &name)
{
    Audio audio;
    // as_const keeps the loop from detaching the shared list.
    for (const SoundData &row : std::as_const(m_rows)) {
        if (row.name == name)
            decode(resource(row.id + QStringLiteral(".mp3")), audio);
    }
    return audio;
}

void TestBuiltInSounds::initTestCase()
{
    QCOMPARE(mpg123_init(), MPG123_OK);
    m_rows = BuiltInSounds::preloadedSoundsData(QDateTime::currentDateTimeUtc());
    // A fixed count, to be changed together with the list of built-in sounds.
    QCOMPARE(m_rows.size(), 112);
}

void TestBuiltInSounds::everyRowHasItsIconAndLoop_data()
{
    // The files are named by id, while the test rows are labelled with the readable name.
    QTest::addColumn<QString>("id");
    for (const SoundData &row : std::as_const(m_rows))
        QTest::addRow("%s", qPrintable(row.name)) << row.id;
}

void TestBuiltInSounds::everyRowHasItsIconAndLoop()
{
    QFETCH(QString, id);

    const QImage icon(resource(id + QStringLiteral(".png")));
    QVERIFY(!icon.isNull());
    QVERIFY(icon.hasAlphaChannel());
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0); // transparent around the glyph
    // Looks for one opaque, pure white pixel. Both loop conditions test the flag, as the next
    // pixel would otherwise overwrite a hit.
    bool drawn = false;
    for (int y = 0; y < icon.height() && !drawn; ++y) {
        for (int x = 0; x < icon.width() && !drawn; ++x) {
            const QColor c = icon.pixelColor(x, y);
            drawn = c.alpha() == 255 && c.red() == 255 && c.green() == 255 && c.blue() == 255;
        }
    }
    QVERIFY2(drawn, "the glyph is drawn in white");

    Audio audio;
    QVERIFY(decode(resource(id + QStringLiteral(".mp3")), audio));
    // Loops are whole seconds long: without gapless decoding the encoder's
    // delay and padding would show as extra frames.
    QCOMPARE(audio.frames() % sampleRate, std::size_t(0));
    // The lower limit also guarantees the four seconds that are copied into m_openings at the end.
    QVERIFY(audio.frames() >= std::size_t(20 * sampleRate) && audio.frames() <= std::size_t(40 * sampleRate));

    // Both are gathered over the two channels together, hence the factor 2.0 in the mean below.
    double sum = 0;
    float peak = 0;
    for (const std::vector<float> *channel : {&audio.left, &audio.right}) {
        const std::vector<float> &s = *channel;
        float largestStep = 0;
        for (std::size_t i = 1; i < s.size(); ++i) {
            largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
            sum += double(s[i]) * s[i];
            peak = std::max(peak, std::abs(s[i]));
        }
        // When the loop repeats, the last sample is followed by the first. That step may be no
        // larger than the largest one inside the same channel.
        const float seam = std::abs(s.front() - s.back());
        QVERIFY2(seam <= largestStep,
                 qPrintable(QStringLiteral("seam step %1 > largest step %2").arg(seam).arg(largestStep)));
    }
    // The mean square goes straight into 10 * log10: an RMS of 0.1 gives 0.01 and so -20 dB, which
    // lies within the limits.
    const double rmsDb = 10 * std::log10(sum / (2.0 * double(audio.frames())));
    QVERIFY2(rmsDb > -32 && rmsDb < -14, qPrintable(QStringLiteral("level %1 dBFS").arg(rmsDb)));
    QVERIFY2(peak < 1.0f, qPrintable(QStringLiteral("peak %1").arg(peak)));

    // Reached only when every check above has passed, because a failed QVERIFY returns. A failed
    // row therefore leaves m_openings short.
    m_openings.insert(id, std::vector<float>(audio.left.begin(), audio.left.begin() + 4 * sampleRate));
}

// Power per Hz is constant for white noise, falls as 1/f for pink and as 1/f² for brown. Doubling
// the frequency thus changes it by 0, about -3 and about -6 dB.
void TestBuiltInSounds::noisesHaveTheirSpectralSlope_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("slope"); // dB per octave
    QTest::newRow("white") << QStringLiteral("White Noise") << 0.0;
    QTest::newRow("pink") << QStringLiteral("Pink Noise") << -3.0;
    QTest::newRow("brown") << QStringLiteral("Brown Noise") << -6.0;
}

void TestBuiltInSounds::noisesHaveTheirSpectralSlope()
{
    QFETCH(QString, name);
    QFETCH(double, slope);
    const Audio audio = decodeRow(name);
    QVERIFY(audio.frames() > 0);

    // Welch's method: averaged Hann-windowed power spectra.
    constexpr int size = 8192;
    std::vector<float> window(size), frame(size);
    std::vector<double> power(size / 2 + 1, 0.0);
    fftwf_complex *spectrum = fftwf_alloc_complex(size / 2 + 1);
    // The plan is tied to these two arrays, so the frame vector must not be resized before the
    // plan is destroyed. A real input of 8192 samples yields 4097 bins.
    fftwf_plan plan = fftwf_plan_dft_r2c_1d(size, frame.data(), spectrum, FFTW_ESTIMATE);
    for (int i = 0; i < size; ++i)
        window[std::size_t(i)] = float(0.5 - 0.5 * std::cos(2 * M_PI * i / size));
    // Windows overlap by half, and a rest shorter than a full window is left out.
    for (std::size_t start = 0; start + size <= audio.frames(); start += size / 2) {
        for (int i = 0; i < size; ++i)
            frame[std::size_t(i)] = audio.left[start + std::size_t(i)] * window[std::size_t(i)];
        fftwf_execute(plan);
        // The sums are not divided by the number of windows: a common factor shifts all levels by
        // the same amount of dB and leaves the slope as it is.
        for (int k = 0; k <= size / 2; ++k)
            power[std::size_t(k)] += double(spectrum[k][0]) * spectrum[k][0] + double(spectrum[k][1]) * spectrum[k][1];
    }
    fftwf_destroy_plan(plan);
    fftwf_free(spectrum);

    // Power per octave band from 125 Hz to 8 kHz, then the least-squares slope.
    std::vector<double> octaves, levels;
    for (double centre = 125; centre <= 8000; centre *= 2) {
        double bandPower = 0;
        for (int k = 1; k <= size / 2; ++k) {
            const double hz = double(k) * sampleRate / size;
            // A band reaches half an octave to either side of its centre, about 88 to 177 Hz for
            // 125 Hz. The upper edge is excluded so that no bin counts twice.
            if (hz >= centre / std::sqrt(2.0) && hz < centre * std::sqrt(2.0))
                bandPower += power[std::size_t(k)];
        }
        octaves.push_back(std::log2(centre));
        // A band's width is proportional to its centre, so this is the density up to a constant.
        // For white noise the band power doubles with each octave and the division cancels that.
        levels.push_back(10 * std::log10(bandPower / centre)); // per Hz
    }
    const double n = double(octaves.size());
    const double mx = std::accumulate(octaves.begin(), octaves.end(), 0.0) / n;
    const double my = std::accumulate(levels.begin(), levels.end(), 0.0) / n;
    double sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < octaves.size(); ++i) {
        sxy += (octaves[i] - mx) * (levels[i] - my);
        sxx += (octaves[i] - mx) * (octaves[i] - mx);
    }
    // The octaves are log2 of the frequency, so the fitted slope is directly in dB per octave.
    const double measured = sxy / sxx;
    // With 1 dB of tolerance the three accepted ranges stay apart: -1 to 1, -4 to -2 and -7 to -5.
    QVERIFY2(std::abs(measured - slope) <= 1.0, qPrintable(QStringLiteral("slope %1 dB/octave").arg(measured)));
}

void TestBuiltInSounds::brainwavesBeatInTheirBand_data()
{
    QTest::addColumn<QString>("name");
    // Both limits are in Hz and count as inside the band.
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("alpha") << QStringLiteral("Relaxation") << 8.0 << 13.0;
    QTest::newRow("theta, meditation") << QStringLiteral("Deep Meditation") << 4.0 << 8.0;
    QTest::newRow("beta") << QStringLiteral("Focus") << 13.0 << 30.0;
    QTest::newRow("theta, falling asleep") << QStringLiteral("Pre-Sleep") << 4.0 << 8.0;
    QTest::newRow("theta, dreaming") << QStringLiteral("Dreams") << 4.0 << 8.0;
    QTest::newRow("delta") << QStringLiteral("Dreamless Sleep") << 0.5 << 4.0;
}

void TestBuiltInSounds::brainwavesBeatInTheirBand()
{
    QFETCH(QString, name);
    QFETCH(double, low);
    QFETCH(double, high);
    const Audio audio = decodeRow(name);
    QVERIFY(audio.frames() > 0);

    // The strongest tone of each channel, at the resolution of the whole loop.
    const auto strongestTone = [&](const std::vector<float> &channel) {
        // A copy, because FFTW takes a pointer to writable input.
        std::vector<float> samples(channel);
        const int size = int(samples.size());
        fftwf_complex *spectrum = fftwf_alloc_complex(std::size_t(size / 2 + 1));
        fftwf_plan plan = fftwf_plan_dft_r2c_1d(size, samples.data(), spectrum, FFTW_ESTIMATE);
        fftwf_execute(plan);
        // Bin 0 is the constant offset, not a tone, and is skipped.
        int best = 1;
        double bestPower = 0;
        for (int k = 1; k <= size / 2; ++k) {
            const double p = double(spectrum[k][0]) * spectrum[k][0] + double(spectrum[k][1]) * spectrum[k][1];
            if (p > bestPower) {
                bestPower = p;
                best = k;
            }
        }
        fftwf_destroy_plan(plan);
        fftwf_free(spectrum);
        // Bins are one over the loop's length apart. In a 30 second loop they lie 1/30 Hz apart,
        // fine enough for a beat of 0.5 Hz, and bin 6000 stands for 200 Hz.
        return double(best) * sampleRate / size;
    };
    const double left = strongestTone(audio.left), right = strongestTone(audio.right);
    // The beat is the difference between the two ears' tones: 200 Hz against 210 Hz gives 10 Hz,
    // inside the alpha limits.
    const double beat = std::abs(left - right);
    QVERIFY2(beat >= low && beat <= high, qPrintable(QStringLiteral("%1 Hz against %2 Hz").arg(left).arg(right)));
    QVERIFY2(std::max(left, right) < 1000, "carriers are low tones");
}

void TestBuiltInSounds::noTwoRowsShareTheirAudio()
{
    QCOMPARE(m_openings.size(), m_rows.size());
    // Equal files have equal hashes and collapse into one entry, so a duplicate makes the set
    // smaller than the list.
    QSet<QByteArray> files;
    for (const SoundData &row : std::as_const(m_rows)) {
        QFile file(resource(row.id + QStringLiteral(".mp3")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        files.insert(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
    }
    QCOMPARE(files.size(), m_rows.size());

    // Nor is one a copy of another at another level: their openings do not correlate.
    const auto normalised = [](const std::vector<float> &s) {
        std::vector<float> r(s);
        // Scaled to unit energy, the inner product of two openings is their correlation, from -1
        // to 1, whatever their levels. The lower bound in the division turns a silent opening into
        // zeros instead of NaN.
        const double energy = std::sqrt(std::inner_product(r.begin(), r.end(), r.begin(), 0.0));
        for (float &x : r)
            x = float(x / std::max(energy, 1e-12));
        return r;
    };
    std::vector<std::pair<QString, std::vector<float>>> openings;
    for (const SoundData &row : std::as_const(m_rows))
        openings.emplace_back(row.name, normalised(m_openings.value(row.id)));
    // Each pair is compared once, 112 * 111 / 2 = 6216 in all. The inner product needs equal
    // lengths, which the fixed size of the stored openings provides.
    for (std::size_t a = 0; a < openings.size(); ++a) {
        for (std::size_t b = a + 1; b < openings.size(); ++b) {
            const double c = std::inner_product(openings[a].second.begin(), openings[a].second.end(),
                                                openings[b].second.begin(), 0.0);
            // The absolute value also catches a copy with its sign inverted.
            QVERIFY2(std::abs(c) < 0.5, qPrintable(openings[a].first + QStringLiteral(" and ") + openings[b].first));
        }
    }
}

void TestBuiltInSounds::notificationSoundIsAShortChime()
{
    Audio audio;
    QVERIFY(decode(resource(QStringLiteral("Time for Bed.mp3")), audio));
    QVERIFY(audio.frames() > std::size_t(sampleRate) && audio.frames() <= std::size_t(10 * sampleRate));
    // The comparison is by magnitude but the element keeps its sign, so the peak may be negative.
    // The length check above rules out an empty range.
    const float peak = *std::max_element(audio.left.begin(), audio.left.end(),
                                         [](float a, float b) { return std::abs(a) < std::abs(b); });
    QVERIFY(std::abs(peak) > 0.05f && std::abs(peak) < 1.0f);
}

QTEST_GUILESS_MAIN(TestBuiltInSounds)
#include "tst_builtinsounds.moc"
