#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Watches the pointer events of its window for a rightward drag that starts
// inside this item (the edge strip) and emits `swiped` once per drag, when
// the point has travelled `minimumDistance`, is still inside the strip and
// right of where it was pressed. It takes no event and no grab, so a click,
// tap, drag or scroll of the items under it goes on as if it were not there.
// A press while a popup shows, or while the item is hidden or disabled, is
// not watched.
class EdgeSwipeWatcher : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal minimumDistance READ minimumDistance WRITE setMinimumDistance NOTIFY minimumDistanceChanged)

public:
    explicit EdgeSwipeWatcher(QQuickItem *parent = nullptr);

    qreal minimumDistance() const { return m_minimumDistance; }
    void setMinimumDistance(qreal distance);

signals:
    void minimumDistanceChanged();
    void swiped();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void press(const QPointF &scenePosition);
    void move(const QPointF &scenePosition);
    bool isPopupShowing() const;

    QPointer<QQuickWindow> m_window;
    qreal m_minimumDistance = 20;
    bool m_isTracking = false;
    bool m_hasSwiped = false;
    QPointF m_pressScenePosition;
};
