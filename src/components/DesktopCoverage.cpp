/*
 * Follows X11 events to tell whether a window is out of sight. The constructor installs a native
 * event filter on the application; watch() then takes the window's id, atoms and event mask,
 * either at once or on a later event if the native window does not exist yet. From there
 * visibility, unmap and property events lead to setState(), which keeps the two reasons apart.
 * Without an X11 connection no filter is installed and the state stays false.
 */
#include "components/DesktopCoverage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// xcb hands over replies allocated with malloc, which the caller must release with free.
template<typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// The 0 asks the server to create an atom that does not exist yet, so the number is already right
// if a window manager starts using the name later.
quint32 atomNamed(xcb_connection_t *connection, const char *name)
{
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : quint32(XCB_ATOM_NONE);
}

} // namespace

DesktopCoverage::DesktopCoverage(QWindow *window)
    : QObject(window)
    , m_window(window)
{
    if (!x11Connection())
        return;
    QCoreApplication::instance()->installNativeEventFilter(this);
    watch();
}

DesktopCoverage::~DesktopCoverage()
{
    // The application object may be gone before the window. Removing a filter that was never
    // installed is ignored by Qt.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void DesktopCoverage::watch()
{
    xcb_connection_t *connection = x11Connection();
    // A set id means the work is done. The handle is tested before winId() is called, because
    // winId() would itself create the native window.
    if (m_windowId || !connection || !m_window || !m_window->handle())
        return;
    m_windowId = quint32(m_window->winId());
    m_stateAtom = atomNamed(connection, "_NET_WM_STATE");
    m_hiddenAtom = atomNamed(connection, "_NET_WM_STATE_HIDDEN");
    // Qt's own event mask, with the visibility reports added.
    const ReplyPointer<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, m_windowId), nullptr),
        &std::free);
    if (!attributes)
        return;
    // The server replaces this client's whole mask, so the current bits must be kept or Qt would
    // stop receiving its own events.
    const uint32_t mask
        = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, m_windowId, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    // The state is read after the events are selected, so a change made in between still arrives
    // as an event.
    readWindowState();
}

bool DesktopCoverage::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    if (!m_windowId) {
        watch();
        if (!m_windowId)
            return false;
    }
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks events sent by another client: 143 & ~0x80 gives 15, which is
    // VisibilityNotify.
    switch (event->response_type & ~0x80) {
    case XCB_VISIBILITY_NOTIFY: {
        const auto *visibility = reinterpret_cast<const xcb_visibility_notify_event_t *>(event);
        if (visibility->window == m_windowId)
            setState(visibility->state == XCB_VISIBILITY_FULLY_OBSCURED, m_isHidden);
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto *property = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (property->window == m_windowId && property->atom == m_stateAtom)
            readWindowState();
        break;
    }
    case XCB_UNMAP_NOTIFY: {
        // A window mapped again is reported afresh.
        const auto *unmap = reinterpret_cast<const xcb_unmap_notify_event_t *>(event);
        if (unmap->window == m_windowId)
            setState(false, m_isHidden);
        break;
    }
    default:
        break;
    }
    // False passes the event on, so Qt still handles everything seen here.
    return false;
}

void DesktopCoverage::readWindowState()
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !m_windowId || m_stateAtom == XCB_ATOM_NONE)
        return;
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, m_windowId, m_stateAtom, XCB_ATOM_ATOM, 0, 1024), nullptr),
        &std::free);
    bool hidden = false;
    // A missing property has format 0 and counts as not hidden.
    if (reply && reply->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        // The length is in bytes: 12 bytes hold 3 atoms.
        const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
        for (int i = 0; i < count; ++i)
            hidden = hidden || atoms[i] == m_hiddenAtom;
    }
    setState(m_isObscured, hidden);
}

void DesktopCoverage::setState(bool obscured, bool hidden)
{
    // A window that is already obscured and then becomes hidden stays covered, so no signal is
    // sent.
    const bool wasCovered = isCovered();
    m_isObscured = obscured;
    m_isHidden = hidden;
    if (isCovered() != wasCovered)
        emit isCoveredChanged();
}
