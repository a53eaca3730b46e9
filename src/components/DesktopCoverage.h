#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

class QWindow;

// What the desktop reports about a window that Qt does not turn into a
// change of its exposure: under X11 a window wholly covered by others
// (VisibilityNotify, fully obscured) or put away by the window manager
// (_NET_WM_STATE_HIDDEN: minimised, on another workspace) stays exposed for
// Qt. `isCovered` holds while either is reported; elsewhere it stays false.
//
// A child of the window it watches.
class DesktopCoverage : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit DesktopCoverage(QWindow *window);
    ~DesktopCoverage() override;

    bool isCovered() const { return m_isObscured || m_isHidden; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    void isCoveredChanged();

private:
    // Asks for the window's visibility reports once it has a native window.
    void watch();
    void readWindowState();
    void setState(bool obscured, bool hidden);

    QPointer<QWindow> m_window;
    quint32 m_windowId = 0;
    quint32 m_stateAtom = 0;
    quint32 m_hiddenAtom = 0;
    bool m_isObscured = false;
    bool m_isHidden = false;
};
