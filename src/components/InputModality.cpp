/*
 * Filters the events of its parent object and keeps one flag that says whether a key or a pointer
 * was used last. The filter only listens: events go on to their receiver.
 */
#include "components/InputModality.h"

#include <QKeyEvent>

InputModality::InputModality(QObject *parent)
    : QObject(parent)
{
    // The parent is used at once, so it must not be null.
    parent->installEventFilter(this);
}

bool InputModality::eventFilter(QObject *watched, QEvent *event)
{
    // Event types that match no case leave the flag as it was, so moving the mouse does not take
    // the lead from the keyboard.
    switch (event->type()) {
    case QEvent::KeyPress:
        // Typing into a field or a modifier alone does not ask for the ring;
        // a key that moves or uses focus does.
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Menu:
        case Qt::Key_F10:
            setKeyboard(true);
            break;
        default:
            break;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        setKeyboard(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void InputModality::setKeyboard(bool isKeyboard)
{
    // One press can pass the filter more than once, for the window and then for an item; only a
    // real change is signalled.
    if (m_isKeyboard == isKeyboard)
        return;
    m_isKeyboard = isKeyboard;
    emit isKeyboardChanged();
}
