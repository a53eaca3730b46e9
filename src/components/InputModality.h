#pragma once

#include <QObject>
#include <QQmlEngine>

// Whether the person last used the keyboard or a pointer: a focus ring is
// drawn only while the keyboard leads, so a click never leaves one behind.
// Watches every input event of the application; the keys that move or use
// focus make the keyboard lead, a press of a mouse, a pen or a finger the
// pointer.
//
// One instance for the application, a child of it; QML gets it with C++
// ownership.
class InputModality : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isKeyboard READ isKeyboard NOTIFY isKeyboardChanged FINAL)

public:
    static InputModality *instance();
    static InputModality *create(QQmlEngine *, QJSEngine *);

    bool isKeyboard() const { return m_isKeyboard; }

signals:
    void isKeyboardChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit InputModality(QObject *parent);
    void setKeyboard(bool isKeyboard);

    bool m_isKeyboard = false;
};
