/*
 * Prepares a command-line renderer and turns window contents into PNG files. setUp reads the
 * options and configures the device, resources and fonts for the whole process before it returns a
 * ScreenTool, so it belongs ahead of any scene. save grabs what the window shows at that moment,
 * which is why savePages runs the event loop through wait between changing the page and grabbing
 * it. QmlWarnings works alongside, collecting messages until they are printed at the end.
 */
#include "ScreenTool.h"

#include "components/AppFonts.h"
#include "platform/bundle/Bundle.h"
#include "platform/console/ApplicationIdentity.h"
#include "platform/console/Console.h"
#include "platform/device/ScreenMetrics.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

ScreenTool::ScreenTool(const QString &deviceName, const QDir &folder)
    : m_deviceName(deviceName)
    , m_folder(folder)
{
}

std::optional<ScreenTool> ScreenTool::setUp(const QGuiApplication &application, const QString &toolName)
{
    QCommandLineParser parser;
    const QString names = DeviceProfile::names().join(QLatin1Char('|'));
    const QCommandLineOption device(QStringLiteral("device"), QStringLiteral("Screen class: %1.").arg(names),
                                    QStringLiteral("NAME"), QStringLiteral("large"));
    const QCommandLineOption output(QStringLiteral("output"), QStringLiteral("Folder for the PNG files."),
                                    QStringLiteral("DIR"));
    parser.addOptions({device, output});
    parser.process(application);
    const auto profile = DeviceProfile::named(parser.value(device));
    // An unknown device name and a missing output folder both end here, before any process-wide
    // setting has changed.
    if (!profile || !parser.isSet(output)) {
        Console::printError(QStringLiteral("Usage: %1 --device %2 --output DIR").arg(toolName, names));
        return std::nullopt;
    }
    setApplicationIdentity();
    Device::setMainScreen(*profile);
    Bundle::setResourceDirectory(QStringLiteral(LUNAVENDREL_PACKAGE_RESOURCES_DIR));
    installAppFonts();
    const QDir folder(parser.value(output));
    // Creates the folder itself along with any missing parents.
    folder.mkpath(QStringLiteral("."));
    return ScreenTool(parser.value(device), folder);
}

bool ScreenTool::save(QQuickWindow *window, const QString &name, int heightInPoints) const
{
    QImage image = window->grabWindow();
    const qreal ratio = image.devicePixelRatio();
    // The image is measured in pixels and the limit in points, hence the ratio. At ratio 2 an
    // image 2000 pixels high is 1000 points, so a limit of 800 cuts it to 1600 pixels.
    if (heightInPoints > 0 && heightInPoints < image.height() / ratio)
        image = image.copy(0, 0, image.width(), int(heightInPoints * ratio));
    const QString file = m_folder.filePath(name + QStringLiteral(".png"));
    if (image.save(file))
        return true;
    Console::printError(QStringLiteral("Cannot write %1").arg(file));
    return false;
}

bool ScreenTool::savePages(QQuickWindow *window, int defaultSettleMilliseconds) const
{
    bool isSaved = true;
    const QVariantList pages = window->property("pages").toList();
    for (int i = 0; i < pages.size(); ++i) {
        window->setProperty("currentIndex", i);
        const QVariantMap page = pages.at(i).toMap();
        wait(page.value(QStringLiteral("settle"), defaultSettleMilliseconds).toInt());
        // A window without a pageHeight property yields 0 here, which leaves the grab uncut. The
        // save comes before isSaved, so one failure does not skip the remaining pages.
        isSaved = save(window, page.value(QStringLiteral("name")).toString(), window->property("pageHeight").toInt())
            && isSaved;
    }
    return isSaved;
}

void ScreenTool::wait(int milliseconds)
{
    // A nested loop keeps timers, animations and rendering going, which a plain sleep would block.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

QmlWarnings::QmlWarnings(QQmlEngine &engine)
{
    // Gathering starts with this connection, so the object has to be created before the QML is
    // loaded.
    QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            m_warnings.append(error.toString());
    });
}

bool QmlWarnings::printAndCheck() const
{
    for (const QString &warning : m_warnings)
        Console::printError(warning);
    return m_warnings.isEmpty();
}
