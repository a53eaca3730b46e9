/*
 * Checks which addresses count as web pages, when a review request opens its page, and what "Yes"
 * on the rating prompt opens and stores. init replaces the process-wide address opener with one
 * that appends to m_opened, so the tests read there what would have been opened. cleanup takes the
 * opener, the flag and the resource directory back, as they would otherwise carry over into the
 * next test.
 */
#include "engagement/RatingPrompt.h"
#include "platform/bundle/Bundle.h"
#include "platform/device/PageAddresses.h"
#include "platform/device/ReviewRequest.h"
#include "platform/files/DataLocations.h"
#include "platform/settings/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

// "Yes" on the rating prompt: the review it leads to, opened only as a web
// address, and the flag that keeps the prompt away for good.
class TestRatingPrompt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void webAddresses_data();
    void webAddresses();
    void reviewRequestNeedsATapAndAShownWindow();
    void yesLeadsToTheReviewOfItsTypeAndSetsTheFlag();
    void yesSetsTheFlagAlsoWhenTheAddressIsNoWebPage();

private:
    QTemporaryDir m_root;
    QStringList m_opened;
};

void TestRatingPrompt::init()
{
    DataLocations::setRoot(m_root.path());
    Bundle::setResourceDirectory(QStringLiteral(LUNAVENDREL_PACKAGE_RESOURCES_DIR));
    m_opened.clear();
    Device::setAddressOpener([this](const QString &address) { m_opened << address; });
}

void TestRatingPrompt::cleanup()
{
    // The opener captures this object, so it must not stay installed once the test object is gone.
    Device::setAddressOpener({});
    SettingsStore::standard().remove(QStringLiteral("didTapYesToRateApp"));
    Bundle::setResourceDirectory({});
}

void TestRatingPrompt::webAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("isWeb");

    QTest::newRow("https") << "https://lunavendrel.example/review" << true;
    QTest::newRow("http") << "http://127.0.0.1:8480/page" << true;
    QTest::newRow("upper-case scheme") << "HTTPS://lunavendrel.example" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("custom scheme") << "lunavendrel://review" << false;
    // The scheme alone is not enough: without a host the address is refused.
    QTest::newRow("no host") << "https://" << false;
    QTest::newRow("relative") << "review" << false;
    QTest::newRow("empty") << "" << false;
}

void TestRatingPrompt::webAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, isWeb);
    QCOMPARE(Device::isWebAddress(address), isWeb);
    // Called for refused addresses too; for those m_opened has to stay empty.
    Device::openWebAddress(address);
    QCOMPARE(m_opened, isWeb ? QStringList{address} : QStringList{});
}

// The review page opens only for a request the user tapped for, in a shown window.
void TestRatingPrompt::reviewRequestNeedsATapAndAShownWindow()
{
    using Device::ReviewRequestKind;
    QVERIFY(Device::isWebAddress(PageAddresses::reviewPage()));
    Device::requestReview(nullptr, ReviewRequestKind::userTapped);
    QWindow window;
    // The window exists here but has not been shown, which has to count the same as having no
    // window.
    Device::requestReview(&window, ReviewRequestKind::userTapped);
    QVERIFY(m_opened.isEmpty());
    window.show();
    // The window is now shown, so the missing tap is the one thing left to hold the page back.
    Device::requestReview(&window, ReviewRequestKind::unasked);
    QVERIFY(m_opened.isEmpty());
    Device::requestReview(&window, ReviewRequestKind::userTapped);
    QCOMPARE(m_opened, QStringList{PageAddresses::reviewPage()});
}

void TestRatingPrompt::yesLeadsToTheReviewOfItsTypeAndSetsTheFlag()
{
    QWindow window;
    window.show();
    RatingPrompt::confirm(RatingType::rate, &window);
    QCOMPARE(m_opened, QStringList{PageAddresses::reviewPage()});
    QCOMPARE(SettingsStore::standard().flag(QStringLiteral("didTapYesToRateApp")), std::optional<bool>(true));

    // Cleared so that the second confirm has to set the flag itself and cannot pass on the first
    // one's value.
    SettingsStore::standard().remove(QStringLiteral("didTapYesToRateApp"));
    m_opened.clear();
    // The written review opens without a window, whereas the rate path above is given a shown one.
    RatingPrompt::confirm(RatingType::review, nullptr);
    QCOMPARE(m_opened, QStringList{PageAddresses::writeReviewPage()});
    // If both addresses were equal, the comparisons above could not tell which page was opened.
    QVERIFY(PageAddresses::writeReviewPage() != PageAddresses::reviewPage());
    QCOMPARE(SettingsStore::standard().flag(QStringLiteral("didTapYesToRateApp")), std::optional<bool>(true));
}

void TestRatingPrompt::yesSetsTheFlagAlsoWhenTheAddressIsNoWebPage()
{
    QTemporaryDir package;
    QFile file(package.filePath(QStringLiteral("PageAddresses.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"reviewPageAddress": "file:///etc/passwd", "writeReviewPageAddress": "not an address"})");
    // Closing flushes the text to disk before the addresses are read from it.
    file.close();
    // The empty m_opened below depends on the addresses being read from this package and not kept
    // from an earlier test.
    Bundle::setResourceDirectory(package.path());

    QWindow window;
    window.show();
    RatingPrompt::confirm(RatingType::rate, &window);
    RatingPrompt::confirm(RatingType::review, &window);
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(SettingsStore::standard().flag(QStringLiteral("didTapYesToRateApp")), std::optional<bool>(true));
}

QTEST_MAIN(TestRatingPrompt)
#include "tst_ratingprompt.moc"
