#include "components/OnScreen.h"

#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// One per window, its child: turns the window's expose events, which QWindow
// has no signal for, into one.
class WindowExposure : public QObject
{
    Q_OBJECT

public:
    explicit WindowExposure(QQuickWindow *window) : QObject(window)
    {
        setObjectName(QStringLiteral("OnScreenWindowExposure"));
        window->installEventFilter(this);
        connect(window, &QWindow::visibilityChanged, this, &WindowExposure::exposureChanged);
    }

    static WindowExposure *of(QQuickWindow *window)
    {
        auto *exposure = window->findChild<WindowExposure *>(QStringLiteral("OnScreenWindowExposure"),
                                                            Qt::FindDirectChildrenOnly);
        return exposure ? exposure : new WindowExposure(window);
    }

signals:
    void exposureChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window takes the new state while it handles the event.
        if (event->type() == QEvent::Expose)
            QMetaObject::invokeMethod(this, &WindowExposure::exposureChanged, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};

QQuickItem *nearestItem(QObject *object)
{
    for (; object; object = object->parent()) {
        if (auto *item = qobject_cast<QQuickItem *>(object))
            return item;
    }
    return nullptr;
}

} // namespace

OnScreen::OnScreen(QObject *attachee) : QObject(attachee), m_item(nearestItem(attachee))
{
    if (m_item) {
        connect(m_item, &QQuickItem::visibleChanged, this, &OnScreen::update);
        connect(m_item, &QQuickItem::windowChanged, this, &OnScreen::followWindow);
        followWindow(m_item->window());
    }
}

OnScreen *OnScreen::qmlAttachedProperties(QObject *object)
{
    return new OnScreen(object);
}

bool OnScreen::isShowing(const QQuickWindow *window)
{
    return window && window->isExposed() && window->visibility() != QWindow::Hidden
        && window->visibility() != QWindow::Minimized;
}

void OnScreen::followWindow(QQuickWindow *window)
{
    if (window != m_window) {
        disconnect(m_windowConnection);
        m_window = window;
        if (window)
            m_windowConnection = connect(WindowExposure::of(window), &WindowExposure::exposureChanged, this, &OnScreen::update);
    }
    update();
}

void OnScreen::update()
{
    const bool seen = m_item && m_item->isVisible() && isShowing(m_window);
    if (seen != m_canBeSeen) {
        m_canBeSeen = seen;
        emit canBeSeenChanged();
    }
}

#include "OnScreen.moc"
