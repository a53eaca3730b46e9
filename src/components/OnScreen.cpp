#include "components/OnScreen.h"

#include "components/DesktopCoverage.h"

#include <QEvent>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// One per window, its child: turns the window's expose events, which QWindow
// has no signal for, the desktop's coverage reports and the coming and going
// of opaque covers into one signal.
class WindowExposure : public QObject
{
    Q_OBJECT

public:
    explicit WindowExposure(QQuickWindow *window)
        : QObject(window)
        , m_desktop(new DesktopCoverage(window))
    {
        setObjectName(QStringLiteral("OnScreenWindowExposure"));
        window->installEventFilter(this);
        connect(window, &QWindow::visibilityChanged, this, &WindowExposure::exposureChanged);
        connect(m_desktop, &DesktopCoverage::isCoveredChanged, this, &WindowExposure::exposureChanged);
    }

    static WindowExposure *of(QQuickWindow *window)
    {
        auto *exposure
            = window->findChild<WindowExposure *>(QStringLiteral("OnScreenWindowExposure"), Qt::FindDirectChildrenOnly);
        return exposure ? exposure : new WindowExposure(window);
    }

    bool isCoveredOnDesktop() const { return m_desktop->isCovered(); }
    const QList<QPointer<QQuickItem>> &covers() const { return m_covers; }

    void setCover(QQuickItem *item, bool isCover)
    {
        m_covers.removeAll(nullptr);
        if (isCover == m_covers.contains(item))
            return;
        if (isCover)
            m_covers.append(item);
        else
            m_covers.removeAll(item);
        emit exposureChanged();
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

private:
    DesktopCoverage *m_desktop;
    QList<QPointer<QQuickItem>> m_covers;
};

QQuickItem *nearestItem(QObject *object)
{
    for (; object; object = object->parent()) {
        if (auto *item = qobject_cast<QQuickItem *>(object))
            return item;
    }
    return nullptr;
}

// The chain from the scene's root down to the item.
QList<QQuickItem *> chainOf(QQuickItem *item)
{
    QList<QQuickItem *> chain;
    for (; item; item = item->parentItem())
        chain.prepend(item);
    return chain;
}

// Whether `upper` is painted after `lower`: where their chains part, its
// branch stands higher (z, then the order of the children).
bool paintsAbove(QQuickItem *upper, QQuickItem *lower)
{
    const QList<QQuickItem *> upperChain = chainOf(upper);
    const QList<QQuickItem *> lowerChain = chainOf(lower);
    qsizetype at = 0;
    while (at < upperChain.size() && at < lowerChain.size() && upperChain[at] == lowerChain[at])
        ++at;
    if (at == 0 || at == upperChain.size() || at == lowerChain.size())
        return false;
    QQuickItem *upperBranch = upperChain[at];
    QQuickItem *lowerBranch = lowerChain[at];
    if (upperBranch->z() != lowerBranch->z())
        return upperBranch->z() > lowerBranch->z();
    const QList<QQuickItem *> siblings = upperChain[at - 1]->childItems();
    return siblings.indexOf(upperBranch) > siblings.indexOf(lowerBranch);
}

} // namespace

OnScreen::OnScreen(QObject *attachee)
    : QObject(attachee)
    , m_item(nearestItem(attachee))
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

void OnScreen::setIsOpaqueCover(bool isCover)
{
    if (m_isOpaqueCover == isCover)
        return;
    m_isOpaqueCover = isCover;
    if (m_window && m_item)
        WindowExposure::of(m_window)->setCover(m_item, isCover);
    emit isOpaqueCoverChanged();
}

void OnScreen::followWindow(QQuickWindow *window)
{
    if (window != m_window) {
        disconnect(m_windowConnection);
        if (m_window && m_isOpaqueCover)
            WindowExposure::of(m_window)->setCover(m_item, false);
        m_window = window;
        if (window) {
            WindowExposure *exposure = WindowExposure::of(window);
            m_windowConnection = connect(exposure, &WindowExposure::exposureChanged, this, &OnScreen::update);
            if (m_isOpaqueCover)
                exposure->setCover(m_item, true);
        }
    }
    update();
}

bool OnScreen::isUnderCover(bool outsideCounts) const
{
    const QList<QPointer<QQuickItem>> &covers = WindowExposure::of(m_window)->covers();
    if (covers.isEmpty())
        return false;
    // What of the item lies in the window: a tile cut off by the window's
    // edge is hidden when its part inside is, and one wholly outside stays
    // outside while the modal cover is there.
    const QRectF area = m_item->mapRectToScene(m_item->boundingRect()) & QRectF(QPointF(), m_window->size());
    if (area.isEmpty())
        return outsideCounts;
    for (QQuickItem *cover : covers) {
        if (cover && cover != m_item && cover->isVisible()
            && cover->mapRectToScene(cover->boundingRect()).contains(area) && paintsAbove(cover, m_item))
            return true;
    }
    return false;
}

void OnScreen::update()
{
    const bool covered = m_item && m_window && isUnderCover(false);
    if (covered != m_isCovered) {
        m_isCovered = covered;
        emit isCoveredChanged();
    }
    const bool seen = m_item && m_item->isVisible() && isShowing(m_window)
        && !WindowExposure::of(m_window)->isCoveredOnDesktop() && !isUnderCover(true);
    if (seen != m_canBeSeen) {
        m_canBeSeen = seen;
        emit canBeSeenChanged();
    }
}

#include "OnScreen.moc"
