/*
 * Plays a Lottie file in two halves that meet at the timeline's frame number. The setters rebuild
 * the timeline or start and stop the clock, and each tick advances the timeline and asks for a
 * repaint only when the frame number changes. The render side then draws that frame with rlottie
 * into a texture, or shows one it kept. The generation counter and the pixel size tell it when its
 * textures are out of date.
 */
#include "components/LottieFrames.h"

#include "components/FrameClock.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
#include <QSGTexture>

#include <rlottie.h>

#include <cmath>
#include <vector>

namespace {

// The frames of one size are kept while they take no more than this; a
// larger picture is drawn anew at each frame.
constexpr qint64 cachedBytesLimit = 16 * 1024 * 1024;

// The picture on show and the frames drawn for it, owned by the render side.
class FramesNode final : public QSGNode
{
public:
    explicit FramesNode(QSGImageNode *image)
        : image(image)
    {
        appendChildNode(image);
    }

    // The picture goes before the textures it may show.
    ~FramesNode() override { delete image; }

    QSGImageNode *const image;
    std::vector<std::unique_ptr<QSGTexture>> textures;
    QSize size;
    // Starts at a value that no source has, so a new node sets up its textures on first use.
    int generation = -1;
    // The frame in the one texture when frames are not kept.
    int drawnFrame = -1;
};

// The animation of a local or resource file; none when it cannot be read
// or is not an animation. Parsed once per file: later views of the same file
// share its model.
std::unique_ptr<rlottie::Animation> load(const QUrl &source)
{
    const QString path = QQmlFile::urlToLocalFileOrQrc(source);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray json = file.readAll();
    // The path serves as the key of rlottie's model cache, and the folder is where it looks for
    // images the file refers to.
    return rlottie::Animation::loadFromData(json.toStdString(), path.toStdString(),
                                            QFileInfo(path).absolutePath().toStdString());
}

} // namespace

LottieFrames::LottieFrames(QQuickItem *parent)
    : QQuickItem(parent)
    , m_clock(new FrameClock([this] { tick(); }, this))
{
    // Without this flag the scene graph never calls updatePaintNode().
    setFlag(ItemHasContents);
}

LottieFrames::~LottieFrames() = default;

void LottieFrames::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    m_source = source;
    m_animation = load(source);
    m_frameCount = m_animation ? static_cast<int>(m_animation->totalFrame()) : 0;
    // A file without frames shows nothing.
    if (m_frameCount < 1)
        m_animation.reset();
    m_frameRate = m_animation ? m_animation->frameRate() : 0;
    // The new file may have the same size and frame number as the old, so only this count shows
    // that the kept textures are stale.
    ++m_generation;
    emit sourceChanged();
    restartTimeline();
}

void LottieFrames::setLoops(bool loops)
{
    if (m_loops == loops)
        return;
    m_loops = loops;
    emit loopsChanged();
    restartTimeline();
}

void LottieFrames::setSpeed(double speed)
{
    if (m_speed == speed)
        return;
    m_speed = speed;
    emit speedChanged();
    restartTimeline();
}

void LottieFrames::setIsPlaying(bool isPlaying)
{
    if (m_isPlaying == isPlaying)
        return;
    m_isPlaying = isPlaying;
    emit isPlayingChanged();
    // The timeline is left alone, so playback resumes from the frame it paused on.
    followClock();
}

void LottieFrames::setIsSeen(bool isSeen)
{
    if (m_isSeen == isSeen)
        return;
    m_isSeen = isSeen;
    emit isSeenChanged();
    followClock();
}

bool LottieFrames::isTicking() const
{
    return m_clock->state() == QAbstractAnimation::Running;
}

void LottieFrames::restartTimeline()
{
    // The new timeline starts at frame 0, unfinished; the old values are kept to signal only what
    // differs.
    const int frame = m_timeline.frame();
    const bool finished = m_timeline.isFinished();
    m_timeline = LottieTimeline(m_frameCount, m_frameRate, m_loops, m_speed);
    if (m_timeline.frame() != frame)
        emit frameChanged();
    if (m_timeline.isFinished() != finished)
        emit isFinishedChanged();
    // Needed even when the frame number stays 0, as the picture may come from another file.
    update();
    followClock();
}

void LottieFrames::followClock()
{
    // The one place that decides whether the clock runs; call it after a change to any of the
    // three conditions.
    const bool shouldTick = m_isPlaying && m_isSeen && m_timeline.canAdvance();
    if (shouldTick == isTicking())
        return;
    if (shouldTick) {
        // The clock counts from 0 at each start, so the time spent paused is never played.
        m_lastTick = 0;
        m_clock->start();
    } else {
        m_clock->stop();
    }
    emit isTickingChanged();
}

void LottieFrames::tick()
{
    const int now = m_clock->currentTime();
    const int frame = m_timeline.frame();
    // Only the time since the last tick is added: ticks at 100 and 116 ms play 0.016 seconds.
    m_timeline.advance((now - m_lastTick) / 1000.0);
    m_lastTick = now;
    if (m_timeline.frame() != frame) {
        update();
        emit frameChanged();
    }
    if (m_timeline.isFinished()) {
        // Comes up once per run, as a finished timeline cannot advance and the next call stops the
        // clock.
        emit isFinishedChanged();
        followClock();
    }
}

void LottieFrames::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSize LottieFrames::pixelSize() const
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    const QRectF inScene = mapRectToScene(boundingRect());
    // Mapping to the scene takes in the scale of the parents, so an enlarged item is drawn sharp.
    // Parts of a pixel round up: 33 units at a ratio of 1.25 give 41.25, so 42.
    return QSize(qCeil(inScene.width() * ratio), qCeil(inScene.height() * ratio));
}

// Runs on the render thread while the GUI thread waits, so the item's members can be read here
// without a lock.
QSGNode *LottieFrames::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const QSize size = pixelSize();
    if (!m_animation || size.isEmpty()) {
        // Returning null does not free the old node; that is left to this method.
        delete oldNode;
        return nullptr;
    }
    auto *node = static_cast<FramesNode *>(oldNode);
    if (!node) {
        node = new FramesNode(window()->createImageNode());
        node->image->setFiltering(QSGTexture::Linear);
    }

    // At 256 by 256 pixels a frame takes 262144 bytes, so up to 64 frames are kept. The product is
    // worked out in 64 bits, as it can exceed an int. It depends only on size and frame count, so
    // it cannot change without the textures being set up anew below.
    const bool keepsFrames = qint64(size.width()) * size.height() * 4 * m_frameCount <= cachedBytesLimit;
    // Holds replaced textures until the method returns, when the image node already shows the new
    // one.
    std::vector<std::unique_ptr<QSGTexture>> dropped;
    if (node->size != size || node->generation != m_generation) {
        dropped.swap(node->textures);
        // The slots start empty and each is filled when its frame is first shown.
        node->textures.resize(keepsFrames ? m_frameCount : 1);
        node->size = size;
        node->generation = m_generation;
        node->drawnFrame = -1;
    }
    const int frame = m_timeline.frame();
    std::unique_ptr<QSGTexture> &texture = node->textures[keepsFrames ? frame : 0];
    if (!texture || (!keepsFrames && node->drawnFrame != frame)) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, which would show wherever the animation does not
        // draw.
        image.fill(Qt::transparent);
        m_animation->renderSync(frame,
                                rlottie::Surface(reinterpret_cast<uint32_t *>(image.bits()), size_t(size.width()),
                                                 size_t(size.height()), size_t(image.bytesPerLine())));
        dropped.push_back(std::exchange(texture, std::unique_ptr<QSGTexture>(window()->createTextureFromImage(image))));
        node->drawnFrame = frame;
    }
    // The old textures go once the picture no longer shows them.
    node->image->setTexture(texture.get());
    // The texture is in device pixels but the rectangle in item units, so this is set each time to
    // follow a resize.
    node->image->setRect(boundingRect());
    return node;
}
