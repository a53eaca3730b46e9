#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
class QQuickWindow;

// Whether an item can be seen: it and all its parents are visible, it sits in
// a window, that window is exposed (not hidden, minimised or unmapped) and not
// wholly covered or put away as the desktop reports it (DesktopCoverage), and
// no opaque cover of the window lies over all of it. Repeating decorations
// bind `running: OnScreen.canBeSeen` so that nothing ticks or renders while
// nobody can see it. Attached to a non-item, it follows the nearest item among
// the object's parents.
//
// An item that paints its whole area opaque sets `isOpaqueCover` while it
// does (an open sheet): items stacked under it and lying wholly inside it
// cannot be seen. Their test runs as a cover comes or goes and as they are
// made, not as they move: a cover is there only while nothing under it moves
// on its own (a modal sheet at rest). `isCovered` says that alone, whatever
// the item's own visibility, so that what such a cover hides can leave the
// scene and what a screen reader reads: `visible: !OnScreen.isCovered`.
//
// The attached object is a child of the object it is attached to.
class OnScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("OnScreen is an attached property")
    QML_ATTACHED(OnScreen)
    Q_PROPERTY(bool canBeSeen READ canBeSeen NOTIFY canBeSeenChanged FINAL)
    Q_PROPERTY(bool isOpaqueCover READ isOpaqueCover WRITE setIsOpaqueCover NOTIFY isOpaqueCoverChanged FINAL)
    Q_PROPERTY(bool isCovered READ isCovered NOTIFY isCoveredChanged FINAL)

public:
    explicit OnScreen(QObject *attachee);

    static OnScreen *qmlAttachedProperties(QObject *object);

    bool canBeSeen() const { return m_canBeSeen; }
    bool isOpaqueCover() const { return m_isOpaqueCover; }
    void setIsOpaqueCover(bool isCover);
    bool isCovered() const { return m_isCovered; }

    // Whether the window shows on the screen now; false for none.
    static bool isShowing(const QQuickWindow *window);

signals:
    void canBeSeenChanged();
    void isOpaqueCoverChanged();
    void isCoveredChanged();

private:
    void followWindow(QQuickWindow *window);
    void update();
    // Whether a cover lies over what of the item lies in the window; an
    // item wholly outside the window counts as covered when `outsideCounts`.
    bool isUnderCover(bool outsideCounts) const;

    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_windowConnection;
    bool m_canBeSeen = false;
    bool m_isOpaqueCover = false;
    bool m_isCovered = false;
};
