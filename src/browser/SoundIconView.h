#pragma once

#include "library/FirebaseManager.h"
#include "library/Sound.h"
#include "platform/EnvironmentService.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A sound's icon as the tiles show it: the image decoded from the whole icon
// file, once per file for all tiles (IconImageCache), and read anew whenever
// the record's icon path changes or the catalogue object publishes a change
// (a finished icon download names the sound in soundsToRefresh), so a
// replaced file always shows; "sound.icon.fallback"
// when the file cannot be read or holds no image. Scaled to `iconWidth`
// (the height follows the image), its colours multiplied with `color`, over
// a blurred shadow in `shadowColor`. The item is the icon grown by `margin`
// on every side, where the shadow fades out.
class SoundIconView : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sound *sound READ sound WRITE setSound NOTIFY soundChanged)
    Q_PROPERTY(
        FirebaseManager *firebaseManager READ firebaseManager WRITE setFirebaseManager NOTIFY firebaseManagerChanged)
    Q_PROPERTY(double iconWidth READ iconWidth WRITE setIconWidth NOTIFY geometryChanged)
    Q_PROPERTY(double iconHeight READ iconHeight NOTIFY geometryChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookChanged)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY lookChanged)
    Q_PROPERTY(double shadowRadius READ shadowRadius WRITE setShadowRadius NOTIFY geometryChanged)
    Q_PROPERTY(double margin READ margin NOTIFY geometryChanged)
    Q_PROPERTY(bool isShowingFallback READ isShowingFallback NOTIFY imageChanged)

public:
    explicit SoundIconView(QQuickItem *parent = nullptr);

    Sound *sound() const { return m_sound; }
    void setSound(Sound *sound);
    // The environment's unless a test sets its own.
    FirebaseManager *firebaseManager() const { return m_firebaseManager.get(); }
    void setFirebaseManager(FirebaseManager *manager);
    double iconWidth() const { return m_iconWidth; }
    void setIconWidth(double width);
    double iconHeight() const;
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor &color);
    double shadowRadius() const { return m_shadowRadius; }
    void setShadowRadius(double radius);
    double margin() const { return 2 * m_shadowRadius; }
    bool isShowingFallback() const { return m_image.isNull(); }

    // Reads the icon file again, past the cache.
    Q_INVOKABLE void reload();

    void paint(QPainter *painter) override;

signals:
    void soundChanged();
    void firebaseManagerChanged();
    void geometryChanged();
    void lookChanged();
    void imageChanged();

private:
    void load(bool isFreshReadWanted);
    void updateSize();
    QImage renderedIcon(qreal scale) const;

    QPointer<Sound> m_sound;
    void firebaseManagerSwitched();

    EnvironmentService<FirebaseManager> m_firebaseManager;
    QMetaObject::Connection m_refreshed;
    QMetaObject::Connection m_updated;
    double m_iconWidth = 24;
    QColor m_color = Qt::white;
    QColor m_shadowColor = Qt::transparent;
    double m_shadowRadius = 2;
    // The decoded file; null while the fallback shows.
    QImage m_image;
    QImage m_rendered;
    QMetaObject::Connection m_iconPath;
};
