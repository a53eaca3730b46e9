#include "components/EscapeKey.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {

// The window's popup layer, made by the first popup.
QQuickItem *overlayOf(QQuickWindow *window)
{
    for (QQuickItem *child : window->contentItem()->childItems()) {
        if (child->inherits("QQuickOverlay"))
            return child;
    }
    return nullptr;
}

// Whether the popup that owns the item is sliding away: it is still drawn,
// but an Escape pressed now is meant for what lies under it.
bool isClosing(const QQuickItem *popupItem)
{
    const QObject *popup = popupItem->parent();
    const auto *exit = popup ? popup->property("exit").value<QObject *>() : nullptr;
    return exit && exit->property("running").toBool();
}

// The open popups' own items, in the overlay's stacking order, bottom first.
QList<QQuickItem *> openPopupItems(QQuickItem *overlay)
{
    QList<QQuickItem *> items;
    if (!overlay)
        return items;
    for (QQuickItem *child : overlay->childItems()) {
        if (child->isVisible() && child->inherits("QQuickPopupItem") && !isClosing(child))
            items.append(child);
    }
    std::stable_sort(items.begin(), items.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
    return items;
}

// The deepest visible navigation stack with a pushed screen, the items drawn
// last searched first.
QObject *topmostPushingStack(QQuickItem *item)
{
    if (!item || !item->isVisible())
        return nullptr;
    const QList<QQuickItem *> children = item->childItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QObject *stack = topmostPushingStack(*child))
            return stack;
    }
    if (item->inherits("QQuickStackView") && item->property("depth").toInt() > 1)
        return item;
    return nullptr;
}

} // namespace

EscapeKey *EscapeKey::instance()
{
    static EscapeKey *key = [] {
        auto *made = new EscapeKey(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(made);
        return made;
    }();
    return key;
}

bool EscapeKey::dismissTopmost(QQuickWindow *window)
{
    const QList<QQuickItem *> popups = openPopupItems(overlayOf(window));
    if (!popups.isEmpty()) {
        // A popup owns its item.
        QObject *popup = popups.last()->parent();
        if (popup && popup->property("closesOnEscape").toBool()) {
            // A dialog answers Escape with one of its choices.
            const bool answers = popup->metaObject()->indexOfMethod("escapePressed()") >= 0;
            QMetaObject::invokeMethod(popup, answers ? "escapePressed" : "close");
        }
        return true;
    }
    if (QObject *stack = topmostPushingStack(window->contentItem())) {
        // pop() takes script arguments: it is called as a script does.
        if (QJSEngine *engine = qjsEngine(stack)) {
            QJSValue view = engine->toScriptValue(stack);
            view.property(QStringLiteral("pop")).callWithInstance(view);
        }
        return true;
    }
    return false;
}

bool EscapeKey::eventFilter(QObject *watched, QEvent *event)
{
    // The window sees the press before any of its items.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && !static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
        if (auto *window = qobject_cast<QQuickWindow *>(watched); window && dismissTopmost(window))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
