#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include <optional>

class QGuiApplication;
class QQmlEngine;
class QQuickWindow;

// What every headless screen renderer shares: the --device and --output
// options, the device's screen metrics, the package's resources and fonts,
// and window grabs written as PNG files into the output folder.
class ScreenTool
{
public:
    // Parses the options and sets the device, the package and the fonts up;
    // none after printing the usage line.
    static std::optional<ScreenTool> setUp(const QGuiApplication &application, const QString &toolName);

    const QString &deviceName() const { return m_deviceName; }

    // The window's grab as `name`.png, cut to `heightInPoints` when that is
    // positive and shorter than the window; false with the error line printed.
    bool save(QQuickWindow *window, const QString &name, int heightInPoints = 0) const;

    // Shows the window's `pages` (maps with a "name" and an optional "settle"
    // in milliseconds) one by one through its `currentIndex` and saves each,
    // cut to the window's `pageHeight` when it has one.
    bool savePages(QQuickWindow *window, int defaultSettleMilliseconds) const;

    // Runs the event loop for a while, so animations and loaders settle.
    static void wait(int milliseconds);

private:
    ScreenTool(const QString &deviceName, const QDir &folder);

    QString m_deviceName;
    QDir m_folder;
};

// The QML engine's warnings, gathered: a page that warns does not draw as meant.
class QmlWarnings
{
public:
    explicit QmlWarnings(QQmlEngine &engine);

    // Prints every warning; whether there were none.
    bool printAndCheck() const;

private:
    QStringList m_warnings;
};
