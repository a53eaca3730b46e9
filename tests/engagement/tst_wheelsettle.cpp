#include "engagement/WheelSettle.h"

#include <QSignalSpy>
#include <QTest>

// The settle of the bedtime wheels, fed the states a Tumbler goes through.
class TestWheelSettle : public QObject
{
    Q_OBJECT

private slots:
    void settlesOnceAtRest_data();
    void settlesOnceAtRest();
};

namespace {

// One change of the wheels' state: moving, the displacement of the furthest
// wheel from its row, the value.
struct WheelState
{
    bool isMoving;
    double rowDisplacement;
    int value;
};

} // namespace

Q_DECLARE_METATYPE(QList<WheelState>)

void TestWheelSettle::settlesOnceAtRest_data()
{
    QTest::addColumn<QList<WheelState>>("states");
    QTest::addColumn<QList<int>>("settled");

    // Every case starts at rest on 600 (10:00).
    QTest::newRow("a rest on the same value") << QList<WheelState>{{false, 0.0, 600}} << QList<int>{};
    QTest::newRow("a flick across rows, its pause before the snap, the snap")
        << QList<WheelState>{{true, 0.3, 600}, {true, 0.5, 660},  {true, 0.2, 720},
                             {true, 0.4, 780}, {false, 0.3, 780}, {false, 0.0, 780}}
        << QList<int>{780};
    QTest::newRow("a flick whose snap passes a row")
        << QList<WheelState>{{true, 0.4, 660}, {false, 0.45, 660}, {false, 0.2, 720}, {false, 0.0, 720}}
        << QList<int>{720};
    QTest::newRow("a drag held still on a row")
        << QList<WheelState>{{true, 0.0, 660}, {true, 0.0, 720}} << QList<int>{};
    QTest::newRow("a drag back to where it began")
        << QList<WheelState>{{true, 0.3, 660}, {true, 0.3, 600}, {false, 0.0, 600}} << QList<int>{};
    QTest::newRow("two key steps, each its own rest") << QList<WheelState>{{false, 1.0, 601},
                                                                           {false, 0.5, 601},
                                                                           {false, 0.0, 601},
                                                                           {false, 1.0, 602},
                                                                           {false, 0.0, 602}}
                                                      << QList<int>{601, 602};
    QTest::newRow("a second step before the first has come to its row")
        << QList<WheelState>{{false, 1.0, 601}, {false, 0.4, 601}, {false, 1.4, 602}, {false, 0.0, 602}}
        << QList<int>{602};
}

void TestWheelSettle::settlesOnceAtRest()
{
    QFETCH(QList<WheelState>, states);
    QFETCH(QList<int>, settled);

    WheelSettle settle;
    settle.setValue(600);
    QCoreApplication::sendPostedEvents(&settle, QEvent::MetaCall);
    QSignalSpy spy(&settle, &WheelSettle::settled);
    for (const WheelState &state : states) {
        // A Tumbler tells its changes one at a time, its new row before its
        // new place; each state is one event's changes.
        settle.setValue(state.value);
        settle.setIsMoving(state.isMoving);
        settle.setRowDisplacement(state.rowDisplacement);
        QCoreApplication::sendPostedEvents(&settle, QEvent::MetaCall);
    }
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values.append(arguments.at(0).toInt());
    QCOMPARE(values, settled);
}

QTEST_GUILESS_MAIN(TestWheelSettle)
#include "tst_wheelsettle.moc"
