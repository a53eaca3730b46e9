#include "components/ByteCountFormat.h"
#include "components/RectCorner.h"
#include "components/TextLength.h"
#include "platform/device/ScreenMetrics.h"

#include <benchmark/benchmark.h>

// Views read the screen class on every redraw: after the first read it is a
// stored flag.
static void BM_isLargeScreen(benchmark::State &state)
{
    Device::isLargeScreen();
    for (auto _ : state)
        benchmark::DoNotOptimize(Device::isLargeScreen());
}
BENCHMARK(BM_isLargeScreen);

static void BM_formatByteCount(benchmark::State &state)
{
    qint64 count = 1'250'000'000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatByteCount(count));
        count += 7919;
    }
}
BENCHMARK(BM_formatByteCount);

// The mix-name field counts its characters at every keystroke.
static void BM_characterCountOfAMixName(benchmark::State &state)
{
    const QString name = QString::fromUtf8("Evening rain 🌧️ mix for sleep");
    for (auto _ : state)
        benchmark::DoNotOptimize(characterCount(name));
}
BENCHMARK(BM_characterCountOfAMixName);

static void BM_roundedCornerPath(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            roundedCornerPath(QRectF(0, 0, 390, 64), 12, RectCorner::topLeft | RectCorner::topRight));
}
BENCHMARK(BM_roundedCornerPath);
