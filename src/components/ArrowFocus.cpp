/*
 * Moves keyboard focus by geometry: move() gathers the focusable items under a group, measures
 * each centre against that of the focused item, and lets score() rank them. The smallest
 * non-negative score wins. No state is kept between calls, so items may be added, moved or hidden
 * freely from one key press to the next.
 */
#include "components/ArrowFocus.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>

namespace {

QPointF sceneCentre(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

void collectControls(QQuickItem *item, QList<QQuickItem *> &controls)
{
    // A hidden or disabled item ends the walk for its whole subtree, so its children are not
    // offered either.
    if (!item->isVisible() || !item->isEnabled())
        return;
    if (item->activeFocusOnTab())
        controls.append(item);
    for (QQuickItem *child : item->childItems())
        collectControls(child, controls);
}

} // namespace

double ArrowFocus::score(QPointF offset, int key)
{
    double along = 0;
    double across = 0;
    switch (key) {
    case Qt::Key_Left:
        along = -offset.x();
        across = offset.y();
        break;
    case Qt::Key_Right:
        along = offset.x();
        across = offset.y();
        break;
    case Qt::Key_Up:
        along = -offset.y();
        across = offset.x();
        break;
    case Qt::Key_Down:
        along = offset.y();
        across = offset.x();
        break;
    default:
        return -1;
    }
    // Half a point of slack: controls of one row or column are not exactly
    // aligned. Straying sideways costs more than going further.
    if (along < 0.5)
        return -1;
    // For Key_Right, an offset of (100, 10) scores 100 + 2 * 10 = 120 and one of (60, 40) scores
    // 60 + 2 * 40 = 140, so the farther but straighter control wins.
    return along + 2 * std::abs(across);
}

bool ArrowFocus::move(QQuickItem *group, int key) const
{
    if (!group || !group->window())
        return false;
    QQuickItem *focused = group->window()->activeFocusItem();
    // An item is not its own ancestor, so a group that itself holds the focus also gives false.
    if (!focused || !group->isAncestorOf(focused))
        return false;
    QList<QQuickItem *> controls;
    collectControls(group, controls);
    const QPointF from = sceneCentre(focused);
    QQuickItem *nearest = nullptr;
    double nearestScore = 0;
    for (QQuickItem *control : controls) {
        if (control == focused)
            continue;
        const double candidate = score(sceneCentre(control) - from, key);
        // The strict comparison keeps the control met first when two scores are equal.
        if (candidate >= 0 && (!nearest || candidate < nearestScore)) {
            nearest = control;
            nearestScore = candidate;
        }
    }
    if (!nearest)
        return false;
    // With a Tab reason, Qt Quick Controls report visualFocus, so the new place can be shown to a
    // keyboard user.
    nearest->forceActiveFocus(Qt::TabFocusReason);
    return true;
}
