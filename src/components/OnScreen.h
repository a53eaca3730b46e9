#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
class QQuickWindow;

// Whether an item can be seen: it and all its parents are visible, it sits in
// a window, and that window is exposed (not hidden, minimised or unmapped).
// Repeating decorations bind `running: OnScreen.canBeSeen` so that nothing
// ticks or renders while nobody can see it. Attached to a non-item, it follows
// the nearest item among the object's parents.
//
// The attached object is a child of the object it is attached to.
class OnScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("OnScreen is an attached property")
    QML_ATTACHED(OnScreen)
    Q_PROPERTY(bool canBeSeen READ canBeSeen NOTIFY canBeSeenChanged FINAL)

public:
    explicit OnScreen(QObject *attachee);

    static OnScreen *qmlAttachedProperties(QObject *object);

    bool canBeSeen() const { return m_canBeSeen; }

    // Whether the window shows on the screen now; false for none.
    static bool isShowing(const QQuickWindow *window);

signals:
    void canBeSeenChanged();

private:
    void followWindow(QQuickWindow *window);
    void update();

    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_windowConnection;
    bool m_canBeSeen = false;
};
