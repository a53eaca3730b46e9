/*
 * Shows a sound's icon file, or a fallback drawing, tinted and with an optional shadow. load()
 * decodes the file into m_image, updateSize() derives the implicit size from it, and paint() keeps
 * the finished drawing in m_rendered, taken from a store shared between items. Changes to the
 * sound, its icon path or the manager's refresh lists lead back to load(). Whatever changes the
 * look must clear m_rendered, or the old drawing stays.
 */
#include "browser/SoundIconView.h"

#include "browser/IconImageCache.h"
#include "browser/ShadowImage.h"
#include "browser/SharedImages.h"
#include "library/LibraryEnvironment.h"
#include "library/SoundFiles.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>

namespace {

const QString fallbackImage = QStringLiteral(":/Lunavendrel/Components/images/sound.icon.fallback.svg");

// All a drawn icon depends on: tiles that show the same icon in the same look
// share one drawing, so a tile given another sound draws nothing it was
// drawn before. The decoded image is named by its cache key, which a file
// read afresh changes (0 for the fallback).
struct DrawnIconKey
{
    // A field added here must enter qHash and the key built in paint() as well; one left out lets
    // two different looks share a drawing.
    qint64 image;
    QSize pixels;
    double iconWidth;
    double iconHeight;
    double shadowRadius;
    quint64 color;
    quint64 shadowColor;
    qreal scale;
    bool operator==(const DrawnIconKey &) const = default;
};

size_t qHash(const DrawnIconKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.image, key.pixels.width(), key.pixels.height(), key.iconWidth, key.iconHeight,
                      key.shadowRadius, key.color, key.shadowColor, key.scale);
}

SharedImages<DrawnIconKey> &drawnIcons()
{
    // Above the icons a catalogue ships times the looks of a tile.
    static SharedImages<DrawnIconKey> images(1024);
    return images;
}

} // namespace

SoundIconView::SoundIconView(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    updateSize();
    m_firebaseManager.follow(this, LibraryEnvironment::instance(), &LibraryEnvironment::firebaseManager,
                             &LibraryEnvironment::firebaseManagerChanged, [this] { firebaseManagerSwitched(); });
}

void SoundIconView::setSound(Sound *sound)
{
    if (sound == m_sound)
        return;
    // Without this, a path change of the previous sound would still reload the icon of the new
    // one.
    disconnect(m_iconPath);
    m_sound = sound;
    if (sound)
        m_iconPath = connect(sound, &Sound::localIconFilePathChanged, this, &SoundIconView::reload);
    emit soundChanged();
    // A change of sound accepts the cached image, so switching between known icons decodes
    // nothing; reload() is for files that may have been replaced.
    load(false);
}

void SoundIconView::setFirebaseManager(FirebaseManager *manager)
{
    m_firebaseManager.set(manager);
}

void SoundIconView::firebaseManagerSwitched()
{
    // Both connections belong to the previous manager and must go first, or its signals would go
    // on reloading this icon.
    disconnect(m_refreshed);
    disconnect(m_updated);
    if (FirebaseManager *manager = m_firebaseManager.get()) {
        // The refresh list names sounds by ID, so only a view whose sound is on it reads its file
        // again; the signal below reloads without such a check.
        m_refreshed = connect(manager, &FirebaseManager::soundsToRefreshChanged, this, [this, manager] {
            if (m_sound && manager->soundsToRefresh().contains(m_sound->safeID()))
                reload();
        });
        m_updated = connect(manager, &FirebaseManager::didCreateOrUpdatedSoundsChanged, this, &SoundIconView::reload);
    }
    emit firebaseManagerChanged();
}

void SoundIconView::setIconWidth(double width)
{
    if (width == m_iconWidth)
        return;
    m_iconWidth = width;
    updateSize();
}

double SoundIconView::iconHeight() const
{
    if (m_image.isNull() || m_image.width() == 0)
        return m_iconWidth;
    // Keeps the image's proportions: an image of 48 x 96 at icon width 24 is drawn 48 high.
    // Without an image the icon is square.
    return m_iconWidth * m_image.height() / m_image.width();
}

void SoundIconView::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    // The size stays the same, so paint() could not tell that the drawing is out of date; it has
    // to be dropped here.
    m_rendered = QImage();
    emit lookChanged();
    update();
}

void SoundIconView::setShadowColor(const QColor &color)
{
    if (color == m_shadowColor)
        return;
    m_shadowColor = color;
    m_rendered = QImage();
    emit lookChanged();
    update();
}

void SoundIconView::setShadowRadius(double radius)
{
    if (radius == m_shadowRadius)
        return;
    m_shadowRadius = radius;
    // The radius enters the margin around the icon, so the item's size must follow, not just the
    // drawing.
    updateSize();
}

void SoundIconView::reload()
{
    load(true);
}

void SoundIconView::load(bool isFreshReadWanted)
{
    QImage image;
    // Only the sound's own icon file is read, whatever its record stores.
    const std::optional<QString> path = m_sound
        ? SoundFiles::storedFilePath(m_sound->safeID(), m_sound->localIconFilePath(), SoundFiles::iconExtension)
        : std::nullopt;
    if (path)
        image = IconImageCache::image(*path, isFreshReadWanted);
    // Compares with the previous image, so it must come before m_image is replaced. Gaining or
    // losing an image counts as well, since the height switches between square and the image's
    // proportions.
    const bool sizeChanges
        = (image.isNull() != m_image.isNull()) || (!image.isNull() && image.size() != m_image.size());
    m_image = image;
    m_rendered = QImage();
    emit imageChanged();
    if (sizeChanges)
        updateSize();
    update();
}

void SoundIconView::updateSize()
{
    m_rendered = QImage();
    // The margin is added on both sides: width 24 with margin 15 gives an implicit width of 54.
    setImplicitWidth(m_iconWidth + 2 * margin());
    setImplicitHeight(iconHeight() + 2 * margin());
    emit geometryChanged();
    update();
}

QImage SoundIconView::renderedIcon(qreal scale) const
{
    QImage icon((size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Set before painting, so the painter works in item units and the target needs no scaling of
    // its own.
    icon.setDevicePixelRatio(scale);
    icon.fill(Qt::transparent);
    const QRectF target(margin(), margin(), m_iconWidth, iconHeight());
    {
        // The inner block ends this painter before the icon is returned or blurred below.
        QPainter painter(&icon);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        if (m_image.isNull()) {
            // The fallback is a one-colour icon: drawn in the tint itself.
            QSvgRenderer(fallbackImage).render(&painter, target);
            // Keeps the tint only where the fallback left alpha, and in proportion to it.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(target, m_color);
        } else {
            painter.drawImage(target, m_image);
            // Multiplied with the colour, inside the icon's own alpha.
            painter.setCompositionMode(QPainter::CompositionMode_Multiply);
            // Multiply leaves the plain tint on clear pixels, so the fill also colours the area
            // around the icon; drawing the image again with DestinationIn cuts that away. With an
            // opaque tint, a pixel of alpha 0.5 goes to 1 in the fill and back to 0.5.
            painter.fillRect(target, m_color);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.drawImage(target, m_image);
        }
    }
    if (m_shadowColor.alpha() == 0)
        return icon;
    // The blur counts pixels, hence the scaled radius. The icon is then drawn over its shadow,
    // both images having the same size.
    QImage composed = shadowImage(icon, m_shadowRadius * scale, m_shadowColor);
    composed.setDevicePixelRatio(scale);
    QPainter painter(&composed);
    painter.drawImage(QPointF(), icon);
    return composed;
}

void SoundIconView::paint(QPainter *painter)
{
    if (width() <= 0 || height() <= 0)
        return;
    const qreal scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels = (size() * scale).toSize();
    // The size test catches a resize or a new screen scale that cleared nothing: 40 x 40 units are
    // 40 pixels wide at scale 1 and 60 at 1.5.
    if (m_rendered.isNull() || m_rendered.size() != pixels) {
        const DrawnIconKey key{m_image.isNull() ? 0 : m_image.cacheKey(),
                               pixels,
                               m_iconWidth,
                               iconHeight(),
                               m_shadowRadius,
                               quint64(m_color.rgba64()),
                               quint64(m_shadowColor.rgba64()),
                               scale};
        // renderedIcon runs under the store's lock and must not call drawnIcons() itself, or it
        // would wait for a lock its own thread holds.
        m_rendered = drawnIcons().image(key, [&] { return renderedIcon(scale); });
    }
    painter->drawImage(QPointF(), m_rendered);
}
