/*
 * Checks that user defaults read, fall back and write by their declared types, and that a change
 * made on another thread is notified on the thread of the setting. The table from expectedKeys()
 * drives three things: the data rows, the clearing of the store in init(), and the comparison with
 * the property names of UserDefaultsSingleton. The tests write through SettingsStore and read
 * through the setting objects, then the other way round. initTestCase() must move the data root to
 * a temporary folder before init() first touches the store.
 */
#include "platform/files/DataLocations.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "platform/settings/UserDefaultsSingleton.h"

#include <QMetaProperty>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

namespace {

// The keys of the system with their kinds and their values when missing.
struct Expected
{
    // Serves as store key, property name of the singleton and data row name at once, so it must be
    // unique in the table.
    const char *key;
    // Compared with the class name that the setting's meta-object reports.
    const char *kind;
    QVariant missing; // also what a value of another type reads as
    QVariant otherType;
    // Differs from reads in type where the store may hold another kind of number: 4 is stored as
    // an int and reads as the double 4.0.
    QVariant stored;
    QVariant reads;
};

QList<Expected> expectedKeys()
{
    // An invalid QVariant stands for an optional setting without a value.
    const QVariant none;
    const QVariant text = QStringLiteral("no");
    // Stores the opposite of the fallback as an int, so a read that wrongly falls back is noticed:
    // a fallback of true stores 0 and must read as false. The text "no" must give the fallback.
    const auto flag = [&](const char *key, bool fallback) {
        return Expected{key, "FlagSetting", fallback, text, int(!fallback), !fallback};
    };
    // Some rows mark the edges of a type. 9007199254740993 is 2^53 + 1, which a double cannot hold
    // exactly, so it must read as missing instead of rounded, while 1759000000 reads as a double.
    // A list with one entry that is not text counts as another type as a whole, but an empty list
    // is a value and not a missing one.
    return {
        flag("isFirstLaunch", true),
        {"appOpenCount", "IntegerSetting", 0.0, QStringLiteral("3"), 4, 4.0},
        flag("isOutsideAudioAllowed", false),
        flag("isHapticTouchEnabled", true),
        {"preferredSoundsLayout", "TextSetting", QStringLiteral("hanged"), 1, QStringLiteral("listed"),
         QStringLiteral("listed")},
        {"lastSoundsUpdateDate", "OptionalFloatSetting", none, text, 1759000000.25, 1759000000.25},
        flag("didTapYesToRateApp", false),
        {"lastDateNotificationSuggestionSheetWasShown", "OptionalFloatSetting", none, true, 0, 0.0},
        flag("areNotificationsEnabled", false),
        flag("areMotivationNotificationsEnabled", false),
        flag("areMindfulnessNotificationsEnabled", false),
        flag("areDeepDiveNotificationsEnabled", false),
        flag("isBedtimeReminderActive", false),
        {"bedtimeReminderTime", "OptionalFloatSetting", none, qint64(9007199254740993), 1759000000, 1759000000.0},
        {"bedtimeReminderDays", "OptionalTextListSetting", none, QVariantList{QStringLiteral("Monday"), 1},
         QVariantList(), QStringList()},
        flag("didShowBedtimeReminderConfiguration", false),
    };
}

// An unknown name gives an invalid QVariant and so a null pointer, which the callers check.
QObject *settingOf(const UserDefaultsSingleton &userDefaults, const char *key)
{
    return userDefaults.property(key).value<QObject *>();
}

} // namespace

class TestUserDefaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everyKeyReadsByItsDeclaredType_data();
    void everyKeyReadsByItsDeclaredType();
    void theSingletonHoldsExactlyTheKeysOfTheSystem();
    void writesFromAnyThreadReachTheSettingOnItsThread();

private:
    QTemporaryDir m_root;
    UserDefaultsSingleton m_userDefaults;
};

void TestUserDefaults::initTestCase()
{
    DataLocations::setRoot(m_root.path());
}

// Qt Test runs this before each data row too, so no row sees a value that an earlier one stored.
void TestUserDefaults::init()
{
    for (const Expected &expected : expectedKeys())
        SettingsStore::standard().remove(QString::fromLatin1(expected.key));
}

void TestUserDefaults::everyKeyReadsByItsDeclaredType_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("missing");
    QTest::addColumn<QVariant>("otherType");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("reads");
    for (const Expected &expected : expectedKeys())
        QTest::newRow(expected.key) << QString::fromLatin1(expected.kind) << expected.missing << expected.otherType
                                    << expected.stored << expected.reads;
}

void TestUserDefaults::everyKeyReadsByItsDeclaredType()
{
    QFETCH(QString, kind);
    QFETCH(QVariant, missing);
    QFETCH(QVariant, otherType);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, reads);
    const QString key = QString::fromLatin1(QTest::currentDataTag());

    QObject *setting = settingOf(m_userDefaults, QTest::currentDataTag());
    QVERIFY(setting);
    QCOMPARE(setting->metaObject()->className(), kind);
    QCOMPARE(setting->property("key").toString(), key);

    const auto value = [&] { return setting->property("value"); };
    QCOMPARE(value(), missing);
    // QVariant compares numbers across types, so an int 0 would pass for 0.0 without this check of
    // the type.
    QCOMPARE(value().typeId(), missing.typeId());
    SettingsStore::standard().setValue(key, otherType);
    QCOMPARE(value(), missing);
    SettingsStore::standard().setValue(key, stored);
    QCOMPARE(value(), reads);
    QCOMPARE(value().typeId(), reads.typeId());

    // A write through the setting stores the value with its type.
    SettingsStore::standard().remove(key);
    // The key was just removed, so the value read next can only come from this write.
    QVERIFY(setting->setProperty("value", reads));
    QCOMPARE(value(), reads);
    // An invalid missing value marks an optional setting; writing an invalid QVariant to it must
    // remove the key and not store an empty entry.
    if (!missing.isValid()) {
        QVERIFY(setting->setProperty("value", QVariant()));
        QVERIFY(!SettingsStore::standard().contains(key));
    }
}

void TestUserDefaults::theSingletonHoldsExactlyTheKeysOfTheSystem()
{
    QSet<QString> properties;
    const QMetaObject *meta = m_userDefaults.metaObject();
    // Starting at propertyOffset() skips inherited properties such as objectName.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        // The setting objects themselves are fixed; what changes is the value inside them.
        QVERIFY2(meta->property(i).isConstant() && !meta->property(i).isWritable(), meta->property(i).name());
        properties.insert(QString::fromLatin1(meta->property(i).name()));
    }
    QSet<QString> expected;
    for (const Expected &key : expectedKeys())
        expected.insert(QString::fromLatin1(key.key));
    QCOMPARE(properties, expected);
}

void TestUserDefaults::writesFromAnyThreadReachTheSettingOnItsThread()
{
    auto *setting = qobject_cast<StoredSetting *>(settingOf(m_userDefaults, "lastSoundsUpdateDate"));
    QVERIFY(setting);
    QList<QThread *> notifiedOn;
    connect(setting, &StoredSetting::valueChanged, this, [&] { notifiedOn.append(QThread::currentThread()); });

    std::thread catalogueSync([] { UserDefaults::lastSoundsUpdateDate.set(1759000000.25); });
    catalogueSync.join();
    // After join() the write is done but its notification may still be queued, so this runs the
    // event loop until it arrives. Comparing the whole list also checks the thread.
    QTRY_COMPARE(notifiedOn, QList{QThread::currentThread()});
    QCOMPARE(setting->property("value"), QVariant(1759000000.25));
    QCOMPARE(UserDefaults::lastSoundsUpdateDate(), 1759000000.25);

    // Another key's change is not this one's; a removal is.
    UserDefaults::appOpenCount.set(3);
    UserDefaults::lastSoundsUpdateDate.remove();
    // The two are the first write and the removal; the write to appOpenCount between them must add
    // none.
    QTRY_COMPARE(notifiedOn.size(), 2);
    QCOMPARE(setting->property("value"), QVariant());
    QVERIFY(!UserDefaults::lastSoundsUpdateDate());
}

QTEST_GUILESS_MAIN(TestUserDefaults)
#include "tst_userdefaults.moc"
