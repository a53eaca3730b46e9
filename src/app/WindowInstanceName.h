#pragma once

#include <QString>

// Under X11 the desktop ties a window to its desktop entry by the window's
// WM_CLASS. Qt takes the class from the application name and the instance
// name from RESOURCE_NAME, else from the program's file name, once, for the
// first window. While this lives, that window's instance name is the given
// name unless the user's own RESOURCE_NAME says otherwise; the programs the
// app starts later (a browser for a page) do not inherit it.
class WindowInstanceName
{
public:
    explicit WindowInstanceName(const QString &name);
    ~WindowInstanceName();

    WindowInstanceName(const WindowInstanceName &) = delete;
    WindowInstanceName &operator=(const WindowInstanceName &) = delete;

private:
    bool m_isSet = false;
};
