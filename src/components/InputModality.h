#pragma once

#include "platform/AppSingleton.h"

#include <QObject>
#include <QQmlEngine>

// Whether the person last used the keyboard or a pointer: a focus ring is
// drawn only while the keyboard leads, so a click never leaves one behind.
// Watches every input event of the application; the keys that move or use
// focus make the keyboard lead, a press of a mouse, a pen or a finger the
// pointer.
//
// One instance for the application (AppSingleton).
class InputModality : public QObject, public AppSingleton<InputModality>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isKeyboard READ isKeyboard NOTIFY isKeyboardChanged FINAL)

public:
    bool isKeyboard() const { return m_isKeyboard; }

signals:
    void isKeyboardChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class AppSingleton<InputModality>;
    explicit InputModality(QObject *parent);
    void setKeyboard(bool isKeyboard);

    bool m_isKeyboard = false;
};
