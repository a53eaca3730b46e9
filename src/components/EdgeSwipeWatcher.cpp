/*
 * Recognises a rightward swipe that starts on the item by watching the events of its whole window.
 * itemChange() keeps the event filter on the current window, press() decides whether a stroke is
 * followed, and move() emits swiped() at most once per press. The filter consumes nothing, so the
 * controls beneath still get their events.
 */
#include "components/EdgeSwipeWatcher.h"

#include <QLineF>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>

EdgeSwipeWatcher::EdgeSwipeWatcher(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void EdgeSwipeWatcher::setMinimumDistance(qreal distance)
{
    if (distance == m_minimumDistance)
        return;
    m_minimumDistance = distance;
    emit minimumDistanceChanged();
}

void EdgeSwipeWatcher::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange) {
        if (m_window)
            m_window->removeEventFilter(this);
        // The window is null when the item leaves its scene. A stroke begun in the former window
        // is dropped below.
        m_window = value.window;
        if (m_window)
            m_window->installEventFilter(this);
        m_isTracking = false;
    }
    QQuickItem::itemChange(change, value);
}

bool EdgeSwipeWatcher::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            press(mouse->scenePosition());
        break;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // In a move event button() is empty; the held buttons are in buttons().
        if (mouse->buttons() & Qt::LeftButton)
            move(mouse->scenePosition());
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate: {
        // One finger: the first point of the touch.
        const auto *touch = static_cast<QTouchEvent *>(event);
        if (touch->points().isEmpty())
            break;
        if (event->type() == QEvent::TouchBegin)
            press(touch->points().constFirst().scenePosition());
        else
            move(touch->points().constFirst().scenePosition());
        break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        m_isTracking = false;
        break;
    default:
        break;
    }
    return QQuickItem::eventFilter(watched, event);
}

void EdgeSwipeWatcher::press(const QPointF &scenePosition)
{
    // The filter sees presses anywhere in the window, so the position is tested against the item.
    // A refused press also makes the moves after it count for nothing.
    m_isTracking = isVisible() && isEnabled() && contains(mapFromScene(scenePosition)) && !isPopupShowing();
    m_hasSwiped = false;
    m_pressScenePosition = scenePosition;
}

void EdgeSwipeWatcher::move(const QPointF &scenePosition)
{
    if (!m_isTracking || m_hasSwiped)
        return;
    // The straight distance counts, vertical part included: with a minimum of 20, a stroke of 12
    // across and 16 down is just long enough.
    if (QLineF(m_pressScenePosition, scenePosition).length() < m_minimumDistance)
        return;
    const QPointF point = mapFromScene(scenePosition);
    // The pointer must be right of the press and not beyond the item's right edge. A move that
    // fails this keeps the stroke alive, so a later one can still count.
    if (point.x() <= width() && point.x() > mapFromScene(m_pressScenePosition).x()) {
        m_hasSwiped = true;
        emit swiped();
    }
}

bool EdgeSwipeWatcher::isPopupShowing() const
{
    // The window's popups (sheets, dialogs) live in its overlay item.
    for (const QQuickItem *child : m_window->contentItem()->childItems()) {
        // The overlay is matched by class name, which needs no private Qt header.
        if (!child->inherits("QQuickOverlay"))
            continue;
        for (const QQuickItem *popup : child->childItems())
            if (popup->isVisible())
                return true;
    }
    return false;
}
