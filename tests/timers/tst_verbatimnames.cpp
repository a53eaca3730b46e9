/*
 * Puts HTML-like markup with an image reference into a timer's name or a sink's description, shows
 * the matching QML view in a window and checks that the text is drawn literally. Two signs are
 * used: the drawn text is as wide as the raw characters, and the referenced image file is not
 * opened. The image is written first, the inotify watch starts next and the view is created last,
 * so any open that the watch reports comes from showing the view.
 */
#include "EngineFixture.h"
#include "Pactl.h"

#include "QmlWarningFailures.h"
#include "engine/EngineEnvironment.h"
#include "library/SleepTimer.h"
#include "platform/store/ObjectContext.h"
#include "timers/AudioRoutePickerState.h"

#include <QFontMetricsF>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/inotify.h>
#include <unistd.h>

#include <memory>

#include "QmlPlugins.h"

namespace {

// Whether anything opened the file since the watch began.
class FileOpenWatch
{
public:
    explicit FileOpenWatch(const QString &path)
        : m_fd(inotify_init1(IN_NONBLOCK))
    {
        inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN);
    }
    ~FileOpenWatch() { close(m_fd); }
    // The destructor closes the descriptor, so a copy would close it a second time.
    FileOpenWatch(const FileOpenWatch &) = delete;
    FileOpenWatch &operator=(const FileOpenWatch &) = delete;

    bool wasOpened() const
    {
        char events[4096];
        // Reading takes the events out of the queue, so a second call tells only of opens since
        // the first.
        return read(m_fd, events, sizeof events) > 0;
    }

private:
    int m_fd;
};

// A menu's items live in the window's overlay, outside the view's own tree.
QQuickItem *textShowing(QQuickItem *root, const QString &text)
{
    // The class is matched by its name because QQuickText is not part of Qt's public headers. The
    // search goes depth first and returns the first match, or null.
    if (root->inherits("QQuickText") && root->property("text").toString() == text)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = textShowing(child, text))
            return found;
    }
    return nullptr;
}

} // namespace

// Names from records and from the system are drawn as typed: markup in a
// timer's name or an audio output's description shows as its characters and
// loads nothing. Runs in a sound server of its own (with_sound_server.sh).
class VerbatimNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void shownAsTyped_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("timer name") << QStringLiteral("TimerOptionView");
        QTest::newRow("output description") << QStringLiteral("AudioOutputMenu");
    }

    void shownAsTyped()
    {
        QFETCH(QString, source);
        QTemporaryDir folder;
        const QString probe = folder.filePath(QStringLiteral("probe.png"));
        // The image has to exist, or an attempt to load it would leave no open for the watch to
        // see.
        QImage(40, 40, QImage::Format_RGB32).save(probe);
        const QString markup = QStringLiteral("<b>Desk</b><img src=%1>").arg(QUrl::fromLocalFile(probe).toString());

        EngineFixture fixture;
        auto mixerEngine = fixture.makeEngine();
        QQuickWindow window;
        window.resize(430, 400);
        QQmlEngine engine;
        failTestsOnQmlWarnings(engine);
        engine.addImportPath(QStringLiteral("qrc:/"));
        QVariantMap properties{{QStringLiteral("parent"), QVariant::fromValue(window.contentItem())}};
        // Declared before the view, which gets a pointer to it and so is destroyed first.
        AudioRoutePickerState picker;
        QString module;
        if (source == QLatin1String("TimerOptionView")) {
            auto *timer = fixture.context()->insertNew<SleepTimer>();
            timer->setName(markup);
            properties.insert(QStringLiteral("timer"), QVariant::fromValue(timer));
            EngineEnvironment::instance()->setMixerEngine(mixerEngine.get());
        } else {
            // The description contains a space, so it stands in single quotes inside the
            // double-quoted property list; without them it would end at "<img".
            module = pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                            QStringLiteral("sink_name=markup"),
                            QStringLiteral("sink_properties=\"device.description='%1'\"").arg(markup)});
            QVERIFY(!module.isEmpty());
            const auto isOffered = [&picker, &markup] {
                for (const QVariant &output : picker.outputs()) {
                    if (output.toMap().value(QStringLiteral("description")).toString() == markup)
                        return true;
                }
                return false;
            };
            // The sound server announces the new sink some time after pactl returns, so the list
            // is polled.
            QTRY_VERIFY_WITH_TIMEOUT(isOffered(), 5000);
            properties.insert(QStringLiteral("routeState"), QVariant::fromValue(&picker));
        }

        const FileOpenWatch opens(probe);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Lunavendrel/Timers/%1.qml").arg(source)));
        std::unique_ptr<QObject> view(component.createWithInitialProperties(properties));
        QVERIFY2(view, qPrintable(component.errorString()));
        // The menu has to be opened for its entries to be on screen and found by the search.
        if (source == QLatin1String("AudioOutputMenu"))
            QMetaObject::invokeMethod(view.get(), "open");
        window.show();
        // Grabbing renders a frame, so the text is laid out before it is measured.
        QVERIFY(!window.grabWindow().isNull());

        // Starts one level above the content item where there is one, so that the overlay next to
        // it is searched too.
        QQuickItem *root
            = window.contentItem()->parentItem() ? window.contentItem()->parentItem() : window.contentItem();
        QQuickItem *text = textShowing(root, markup);
        QVERIFY(text);
        const qreal padding = text->property("leftPadding").toReal() + text->property("rightPadding").toReal();
        const qreal typed = QFontMetricsF(text->property("font").value<QFont>()).horizontalAdvance(markup);
        // Interpreted markup would drop the tags, drawing "Desk" for "<b>Desk</b>", and come out
        // narrower. Padding is taken off as it counts towards the implicit width, and rounding
        // absorbs fractions of a pixel.
        QCOMPARE(qRound(text->implicitWidth() - padding), qRound(typed));
        QVERIFY(!opens.wasOpened());

        // The timer row loads no module, so there is nothing to unload.
        if (!module.isEmpty())
            pactl({QStringLiteral("unload-module"), module});
    }
};

QTEST_MAIN(VerbatimNamesTest)
#include "tst_verbatimnames.moc"
