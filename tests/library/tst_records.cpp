/*
 * Checks the record classes over the store: what their accessors return for unset or unknown
 * values, how they survive a save, and how QML sees them. Each test inserts records into the
 * context of a controller opened on its own temporary data root, then reads them through typed
 * accessors, fetch requests, the meta-object system or a live QML binding. The fallback rows are
 * driven by attribute and accessor names, while the property test walks the data model itself, so
 * an attribute added there is covered without a new row.
 */
#include "QmlWarningFailures.h"
#include "library/DataController.h"
#include "library/DataModel.h"
#include "library/Mix.h"
#include "library/SleepTimer.h"
#include "library/Sound.h"
#include "platform/files/DataLocations.h"
#include "platform/store/ObjectContext.h"

#include <QDir>
#include <QFile>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QTemporaryDir>
#include <QTest>

// Each test gets its own data root, so the DataController's store starts empty.
class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enumerationRawValues();
    void fallbackAccessors_data();
    void fallbackAccessors();
    void soundVolumes_data();
    void soundVolumes();
    void fileLocations();
    void fetchRequestsReturnOnlyTheirEntity();
    void everyAttributeIsANotifyingProperty();
    void qmlBindingsFollowWrites();
    void firstLoadLeavesAnEmptyStoreOnDisk();

private:
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<DataController> m_controller;
    // Asked for on each call, because soundVolumes() replaces the controller. Records from the
    // earlier context should not be used after that.
    ObjectContext *context() const { return m_controller->container()->viewContext(); }
};

// The root is set before the controller is built, since the controller creates its store file
// there at once.
void TestRecords::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    DataLocations::setRoot(m_root->path());
    m_controller = std::make_unique<DataController>();
}

// The controller is destroyed before the data root is unset, so it never outlives the location it
// was opened on.
void TestRecords::cleanup()
{
    m_controller.reset();
    DataLocations::setRoot({});
}

// These texts are what records store, and matching respects case: "music" is a sound type and
// "Music" is not, while the timer texts are capitalised. Changing one would make saved records
// fall back to the default.
void TestRecords::enumerationRawValues()
{
    QCOMPARE(rawValue(SoundType::brainwave), QStringLiteral("brainwave"));
    QCOMPARE(rawValue(TimerType::clock), QStringLiteral("Clock"));
    QCOMPARE(rawValue(TimerAction::stopSounds), QStringLiteral("Stop Sounds"));
    QCOMPARE(fromRawValue<SoundType>(QStringLiteral("music")), std::optional(SoundType::music));
    QCOMPARE(fromRawValue<SoundType>(QStringLiteral("Music")), std::nullopt);
    QCOMPARE(fromRawValue<TimerType>(QStringLiteral("Countdown")), std::optional(TimerType::countdown));
    QCOMPARE(fromRawValue<TimerAction>(QStringLiteral("close app")), std::nullopt);
}

// Each row sets one attribute (or none) on a fresh record and reads every
// fallback accessor of that record.
void TestRecords::fallbackAccessors_data()
{
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("accessor");
    QTest::addColumn<QVariant>("expected");

    // An invalid QVariant stands for an attribute with no value, which differs from an empty
    // string or list.
    const QVariant unset;
    const auto row = [](const char *name, const char *entity, const char *attribute, const QVariant &value,
                        const char *accessor, const QVariant &expected) {
        QTest::newRow(name) << QString::fromLatin1(entity) << QString::fromLatin1(attribute) << value
                            << QString::fromLatin1(accessor) << expected;
    };
    row("type music", "Sound", "type", QStringLiteral("music"), "soundType", int(SoundType::music));
    row("type brainwave", "Sound", "type", QStringLiteral("brainwave"), "soundType", int(SoundType::brainwave));
    // Text that matches no type gives the plain sound type instead of an error.
    row("type Music", "Sound", "type", QStringLiteral("Music"), "soundType", int(SoundType::sound));
    // Set but empty, so this takes the path for unknown text, not the one for an unset attribute.
    row("type empty", "Sound", "type", QString(""), "soundType", int(SoundType::sound));
    row("type unset", "Sound", "type", unset, "soundType", int(SoundType::sound));
    row("sound name", "Sound", "name", QStringLiteral("Rain"), "safeName", QStringLiteral("Rain"));
    row("sound name unset", "Sound", "name", unset, "safeName", QStringLiteral("☽"));
    row("sound id unset", "Sound", "id", unset, "safeID", QString());
    row("categories unset", "Sound", "categories", unset, "safeCategories", QStringList());
    row("categories", "Sound", "categories", QStringList{"nature", "rain"}, "safeCategories",
        QStringList{"nature", "rain"});
    row("tags unset", "Sound", "tags", unset, "safeTags", QStringList());
    // Milliseconds survive as a fraction: 1'600'000'000'250 ms becomes 1'600'000'000.25 s.
    row("creation date", "Sound", "creationDate", QDateTime::fromMSecsSinceEpoch(1'600'000'000'250, Qt::UTC),
        "creationDateInSeconds", 1'600'000'000.25);
    row("creation date unset", "Sound", "creationDate", unset, "creationDateInSeconds", 0.0);
    row("timer name unset", "SleepTimer", "name", unset, "safeName", QStringLiteral("⎯⎯⎯"));
    row("timer type Clock", "SleepTimer", "timerType", QStringLiteral("Clock"), "safeTimerType", int(TimerType::clock));
    // Differs from the stored text "Clock" only in case, so it falls back to a countdown.
    row("timer type clock", "SleepTimer", "timerType", QStringLiteral("clock"), "safeTimerType",
        int(TimerType::countdown));
    row("timer type unset", "SleepTimer", "timerType", unset, "safeTimerType", int(TimerType::countdown));
    row("timer action Close App", "SleepTimer", "timerAction", QStringLiteral("Close App"), "safeTimerAction",
        int(TimerAction::closeApp));
    // Unknown text falls back to stopping the sounds, the milder action, so a misspelt value does
    // not close the app.
    row("timer action close app", "SleepTimer", "timerAction", QStringLiteral("close app"), "safeTimerAction",
        int(TimerAction::stopSounds));
    row("timer action unset", "SleepTimer", "timerAction", unset, "safeTimerAction", int(TimerAction::stopSounds));
}

void TestRecords::fallbackAccessors()
{
    QFETCH(QString, entity);
    QFETCH(QString, attribute);
    QFETCH(QVariant, value);
    QFETCH(QString, accessor);
    QFETCH(QVariant, expected);

    // The two record types are unrelated pointers to the conditional operator, so one side is cast
    // to their shared base to give the expression a type.
    ManagedObject *record = entity == QLatin1String("Sound")
        ? static_cast<ManagedObject *>(context()->insertNew<Sound>())
        : context()->insertNew<SleepTimer>();
    // Writes by attribute name, which lets one test body serve every row. The call returns false
    // if the write is refused, so a mistyped attribute should fail here and not in the final
    // comparison.
    QVERIFY(record->setPrimitiveValue(attribute, value));
    QVERIFY(context()->save());

    QVariant actual;
    if (auto *sound = qobject_cast<Sound *>(record)) {
        // All accessors run for every row, and the row's accessor name picks one result. A name
        // missing from the map gives an invalid QVariant, which does not equal the expected value.
        // Enumerations are compared as int because the data column holds them that way.
        const QHash<QString, QVariant> results{
            {"soundType", int(sound->soundType())},
            {"safeName", sound->safeName()},
            {"safeID", sound->safeID()},
            {"safeCategories", sound->safeCategories()},
            {"safeTags", sound->safeTags()},
            {"creationDateInSeconds", sound->creationDateInSeconds()},
        };
        actual = results.value(accessor);
    } else {
        auto *timer = qobject_cast<SleepTimer *>(record);
        const QHash<QString, QVariant> results{
            {"safeName", timer->safeName()},
            {"safeTimerType", int(timer->safeTimerType())},
            {"safeTimerAction", int(timer->safeTimerAction())},
        };
        actual = results.value(accessor);
    }
    QCOMPARE(actual, expected);
}

void TestRecords::soundVolumes_data()
{
    QTest::addColumn<QVariant>("sounds");
    QTest::addColumn<QVariantMap>("expected");

    QTest::newRow("unset") << QVariant() << QVariantMap();
    QTest::newRow("empty") << QVariant(QVariantMap()) << QVariantMap();
    const QVariantMap three{{"A", QVariant(0.5f)}, {"B", QVariant(0.1f)}, {"C", QVariant(1.0f)}};
    QTest::newRow("three sounds") << QVariant(three) << three;
    // One value that is not a number voids the whole map: "A" with its valid 0.5 is lost along
    // with "B".
    QTest::newRow("a text value") << QVariant(QVariantMap{{"A", QVariant(0.5f)}, {"B", QStringLiteral("loud")}})
                                  << QVariantMap();
    // A bool would convert to a float, but it is not accepted as a volume.
    QTest::newRow("a flag value") << QVariant(QVariantMap{{"A", QVariant(true)}}) << QVariantMap();
}

void TestRecords::soundVolumes()
{
    QFETCH(QVariant, sounds);
    QFETCH(QVariantMap, expected);
    Mix *mix = context()->insertNew<Mix>();
    mix->setSoundsProperty(sounds);
    QVERIFY(context()->save());

    // Read back from the store file by a fresh controller.
    m_controller = std::make_unique<DataController>();
    const QList<Mix *> mixes = context()->fetch<Mix>(Mix::fetchRequest());
    QCOMPARE(mixes.size(), 1);
    const QHash<QString, float> volumes = mixes.first()->soundVolumes();
    QCOMPARE(volumes.size(), expected.size());
    // With equal sizes, finding every expected key means there are no extra ones. A missing key
    // reads as -1, which no row expects as a volume.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(volumes.value(it.key(), -1.0f), it.value().toFloat());
}

void TestRecords::fileLocations()
{
    // A sound without stored paths gives the Library folder itself as its file URL, not an empty
    // URL. Code that deletes or measures files has to rule this out first, which the storage rules
    // tests check with an unset path.
    Sound *sound = context()->insertNew<Sound>();
    const QString library = DataLocations::libraryDirectory();
    QCOMPARE(sound->localAudioFileURL().toLocalFile(), library);
    QCOMPARE(sound->localIconFileURL().toLocalFile(), library);
    sound->setLocalIconFilePath(QStringLiteral("sounds/X/X.png"));
    QCOMPARE(sound->localIconFileURL().toLocalFile(), library + QStringLiteral("/sounds/X/X.png"));
}

void TestRecords::fetchRequestsReturnOnlyTheirEntity()
{
    // Three records of each of three entities, so a request that ignored the entity would return
    // nine.
    for (int i = 0; i < 3; ++i) {
        context()->insertNew<Mix>()->setName(QStringLiteral("mix %1").arg(i));
        context()->insertNew<Sound>();
        context()->insertNew<SleepTimer>();
    }
    QVERIFY(context()->save());
    const QList<Mix *> mixes = context()->fetch<Mix>(Mix::fetchRequest());
    QCOMPARE(mixes.size(), 3);
    for (const Mix *mix : mixes)
        QCOMPARE(mix->entityName(), QStringLiteral("Mix"));
    QCOMPARE(context()->fetch<Sound>(Sound::fetchRequest()).size(), 3);
    QCOMPARE(SleepTimer::fetchRequest().entityName, QStringLiteral("SleepTimer"));
    // The default request asks for no order, so callers that need one have to add it themselves.
    QVERIFY(Sound::fetchRequest().sortDescriptors.isEmpty());
}

// QML binds to every attribute of every entity: each needs a property of its
// name on the record class, with a notify signal.
void TestRecords::everyAttributeIsANotifyingProperty()
{
    for (const EntityDescription *entity : lunavendrelDataModel().entities) {
        const QMetaObject *record = context()->insertObject(*entity)->metaObject();
        // The class has to carry the entity's exact name, which shows that insertObject() built
        // the specific record type and not a generic one.
        QCOMPARE(QString::fromUtf8(record->className()), entity->name);
        for (const AttributeDescription &attribute : entity->attributes) {
            // Names the culprit in a failure, for example "Sound.tags".
            const QString where = entity->name + QLatin1Char('.') + attribute.name;
            const int index = record->indexOfProperty(attribute.name.toUtf8().constData());
            QVERIFY2(index >= 0, qPrintable(where + QStringLiteral(" has no property")));
            QVERIFY2(record->property(index).hasNotifySignal(), qPrintable(where + QStringLiteral(" does not notify")));
        }
    }
}

void TestRecords::firstLoadLeavesAnEmptyStoreOnDisk()
{
    // Nothing has been saved yet, so building the controller in init() is enough to create the
    // file.
    QVERIFY(QFile::exists(DataLocations::storeFile()));
    // A failed fetch could return an empty list as well. The error text tells that apart from a
    // store that is really empty.
    QString error;
    QVERIFY(context()->fetch<Sound>(Sound::fetchRequest(), &error).isEmpty());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestRecords::qmlBindingsFollowWrites()
{
    Sound *sound = context()->insertNew<Sound>();
    QQmlEngine engine;
    // Installed before the component is loaded, so that warnings from creating it count too.
    failTestsOnQmlWarnings(engine);
    QQmlComponent component(&engine);
    // One binding reads six properties, so it is evaluated again whenever any of them notifies.
    component.setData("import QtQml\n"
                      "QtObject {\n"
                      "  required property QtObject sound\n"
                      "  readonly property string shown: [sound.id, sound.safeName, sound.name, sound.isFavorite,\n"
                      "      sound.safeTags.length, sound.creationDateInSeconds].join('|')\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> view(
        component.createWithInitialProperties({{"sound", QVariant::fromValue<QObject *>(sound)}}));
    // Creation gives null when the QML does not compile or a required property is missing.
    QVERIFY2(view, qPrintable(component.errorString()));
    // In order: empty id, the fallback name, an empty entry for the unset name, not a favourite,
    // no tags, and 0 seconds for the unset date. JavaScript's join writes null and undefined as
    // empty text.
    QCOMPARE(view->property("shown").toString(), QStringLiteral("|☽||false|0|0"));

    // The view is not created again, so the new text can only come from the notify signals of
    // these setters. safeName, safeTags and creationDateInSeconds have to follow the attributes
    // they are derived from.
    sound->setId(QStringLiteral("RAIN"));
    sound->setName(QStringLiteral("Rain"));
    sound->setIsFavorite(true);
    sound->setTags(QStringList{QStringLiteral("new")});
    sound->setCreationDate(QDateTime::fromSecsSinceEpoch(60, Qt::UTC));
    QCOMPARE(view->property("shown").toString(), QStringLiteral("RAIN|Rain|Rain|true|1|60"));

    // A write from QML goes through the same checks; null unsets.
    QVERIFY(QQmlProperty::write(sound, QStringLiteral("name"), QVariant::fromValue(nullptr)));
    // Null from QML leaves the name without a value, not as an empty string, so safeName returns
    // to "☽" in the binding.
    QCOMPARE(sound->name(), std::nullopt);
    QCOMPARE(view->property("shown").toString(), QStringLiteral("RAIN|☽||true|1|60"));
}

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
