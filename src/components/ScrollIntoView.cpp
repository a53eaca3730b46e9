/*
 * Scrolls the flickable ancestors of an item until the item shows. reveal() climbs from the item
 * outwards and, for each view and direction, hands the visible range and the item's range to
 * revealedStart(), which picks the new position. Vertically, the range is first narrowed by
 * whatever covers the view's edges.
 */
#include "components/ScrollIntoView.h"

#include "components/CoveredEdges.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {

// Room kept between a revealed item and the edge of its view, so its focus
// ring shows too.
constexpr double margin = 8;

bool isInPopup(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        // Matched by class name, as Qt keeps the popup's item class private.
        if (item->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

double number(const QObject *object, const char *name)
{
    return object->property(name).toDouble();
}

// An item at the start or the end of the content brings the view's room
// before or after the content along (a row's leading inset), so that the
// first control never shows closer to the edge than the view starts with.
double withRoomBefore(double itemStart, double contentStart, double viewStart)
{
    // With a left margin of 16 the view starts at -16; an item at 5, widened by the margin of 8,
    // starts at -3, so it is taken to start at -16 and the inset shows.
    return itemStart <= contentStart ? viewStart : itemStart;
}

double withRoomAfter(double itemEnd, double contentEnd, double viewEnd)
{
    return itemEnd >= contentEnd ? viewEnd : itemEnd;
}

} // namespace

void ScrollIntoView::setObscuredBottom(double height)
{
    if (qFuzzyCompare(m_obscuredBottom, height))
        return;
    m_obscuredBottom = height;
    emit obscuredBottomChanged();
}

double ScrollIntoView::revealedStart(double start, double length, double itemStart, double itemEnd, double minimum,
                                     double maximum)
{
    double wanted = start;
    // The start wins when the item is too long or begins before the range. Otherwise its end is
    // aligned: range 100 to 300 and item 280 to 340 give 340 - 200 = 140.
    if (itemEnd - itemStart > length || itemStart < start)
        wanted = itemStart;
    else if (itemEnd > start + length)
        wanted = itemEnd - length;
    // std::clamp needs ordered bounds, so a maximum below the minimum is raised to it.
    return std::clamp(wanted, minimum, std::max(minimum, maximum));
}

void ScrollIntoView::reveal(QQuickItem *item) const
{
    if (!item)
        return;
    // Decided once for the item, because the window's bars count only for views outside popups.
    const bool underBars = !isInPopup(item);
    for (QQuickItem *view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        auto *content = view->property("contentItem").value<QQuickItem *>();
        if (!content)
            continue;
        // Mapped afresh for each view, so an outer view works with the place the inner scroll has
        // just given the item.
        const QRectF shown
            = item->mapRectToItem(content, item->boundingRect()).adjusted(-margin, -margin, margin, margin);

        const double width = view->width();
        const double contentWidth = number(view, "contentWidth");
        if (contentWidth > width) {
            const double minimum = number(view, "originX") - number(view, "leftMargin");
            // The furthest contentX: there the end of the content plus its right margin meets the
            // view's right edge.
            const double maximum = number(view, "originX") + contentWidth + number(view, "rightMargin") - width;
            const double x = number(view, "contentX");
            const double revealed
                = revealedStart(x, width, withRoomBefore(shown.left(), number(view, "originX"), minimum),
                                withRoomAfter(shown.right(), number(view, "originX") + contentWidth, maximum + width),
                                minimum, maximum);
            if (revealed != x)
                view->setProperty("contentX", revealed);
        }

        // What of the view shows: less what lies over its edges, its own
        // bars and, outside popups, the window's.
        const CoveredEdges *edges = CoveredEdges::of(view);
        const double coveredTop = edges ? edges->top() : 0;
        double coveredBottom = edges ? edges->bottom() : 0;
        if (underBars && view->window()) {
            const double coveredFrom = view->window()->height() - m_obscuredBottom;
            const double viewBottom = view->mapToScene(QPointF(0, view->height())).y();
            // In a window 800 high with 80 obscured, the bars start at 720, so a view ending at
            // 760 has 40 covered. The larger value is taken, not the sum, since both overlays lie
            // over the same bottom edge. A view ending above the bars gives a negative number,
            // which the maximum discards.
            coveredBottom = std::max(coveredBottom, viewBottom - coveredFrom);
        }
        const double shownHeight = std::max(0.0, view->height() - coveredTop - coveredBottom);
        const double contentHeight = number(view, "contentHeight");
        if (contentHeight > view->height()) {
            const double minimum = number(view, "originY") - number(view, "topMargin");
            const double maximum
                = number(view, "originY") + contentHeight + number(view, "bottomMargin") - view->height();
            const double y = number(view, "contentY");
            // Computed for the uncovered strip, then shifted back to contentY. With y 100, height
            // 400, top 50 and bottom 40 covered, the strip is 150 to 460; an item from 120 to 160
            // moves its start to 120, so contentY becomes 70. The bounds shift by the same amount,
            // which keeps contentY within minimum and maximum.
            const double revealed
                = revealedStart(
                      y + coveredTop, shownHeight, withRoomBefore(shown.top(), number(view, "originY"), minimum),
                      withRoomAfter(shown.bottom(), number(view, "originY") + contentHeight, maximum + view->height()),
                      minimum + coveredTop, maximum + coveredTop)
                - coveredTop;
            if (revealed != y)
                view->setProperty("contentY", revealed);
        }
    }
}
