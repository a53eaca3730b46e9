#pragma once

#include "platform/DesktopEntry.h"

class MprisPlayer;

#include <QDBusAbstractAdaptor>
#include <QStringList>

// The MPRIS root interface: who the player is. The desktop's media controls
// can bring the app's window forward (when the player was given a way to) but
// not quit it.
class MprisRootAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)

public:
    explicit MprisRootAdaptor(MprisPlayer *player);

    bool canQuit() const { return false; }
    bool canRaise() const;
    bool hasTrackList() const { return false; }
    QString identity() const { return QStringLiteral("Lunavendrel"); }
    QString desktopEntry() const { return DesktopEntry::name; }
    QStringList supportedUriSchemes() const { return {}; }
    QStringList supportedMimeTypes() const { return {}; }

private:
    MprisPlayer &m_player;

public slots:
    void Raise();
    void Quit() { }
};
