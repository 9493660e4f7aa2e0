/*
 * Drives the round clock with a tick source stepped by hand in milliseconds, to check the
 * countdown in whole seconds, the 32-bit tick wrap and pauses. Start records the starting tick,
 * and each Tick(allowed) measures the time since the last tick and returns either the seconds left
 * or that time is up. Whether an interval counts depends on the pause state at the moment of the
 * tick.
 */
#include "RoundClock.h"

#include "platform/TickClock.h"

#include <QTest>

#include <cstdint>

class RoundClockTest : public QObject {
    Q_OBJECT

private slots:
    void CountsDown_data();
    void CountsDown();
    void PausedTicksDoNotCount();
    void PauseIsDecidedAtTheTick();
};

// Seconds left are the allowance minus whole elapsed seconds: 999 ms still leaves 120, 119999 ms
// leaves 1, and 120000 ms means time is up.
void RoundClockTest::CountsDown_data() {
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("after");
    QTest::addColumn<int>("allowed");
    QTest::addColumn<bool>("timeUp");
    QTest::addColumn<int>("remaining");
    QTest::newRow("first tick") << 5000u << 1000u << 120 << false << 119;
    QTest::newRow("just under a second") << 5000u << 999u << 120 << false << 120;
    QTest::newRow("last second") << 5000u << 119999u << 120 << false << 1;
    QTest::newRow("time up") << 5000u << 120000u << 120 << true << 0;
    // All 65 seconds arrive in one tick and all are counted: 240 - 65 = 175.
    QTest::newRow("late tick, no drift") << 0u << 65000u << 240 << false << 175;
    // 0xFFFFF000 is 4096 ms before the wrap; 10000 ms later the count has wrapped, yet exactly 10
    // seconds are counted.
    QTest::newRow("across the 32-bit wrap") << 0xFFFFF000u << 10000u << 120 << false << 110;
    QTest::newRow("ends across the wrap") << 0xFFFFFFFFu << 480000u << 480 << true << 0;
}

void RoundClockTest::CountsDown() {
    QFETCH(quint32, start);
    QFETCH(quint32, after);
    QFETCH(int, allowed);
    QFETCH(bool, timeUp);
    QFETCH(int, remaining);
    ManualTickClock ticks(start);
    RoundClock clock(ticks);
    clock.Start();
    ticks.Advance(after);
    const RoundClock::TickResult result = clock.Tick(allowed);
    QCOMPARE(result.TimeUp, timeUp);
    // Remaining seconds are only checked while time is left.
    if (!timeUp)
        QCOMPARE(result.RemainingSeconds, remaining);
}

void RoundClockTest::PausedTicksDoNotCount() {
    // Start ten seconds before the tick count wraps, so the pause straddles it.
    ManualTickClock ticks(0xFFFFFFFFu - 10000u);
    RoundClock clock(ticks);
    clock.Start();
    ticks.Advance(5000);
    QCOMPARE(clock.Tick(120).RemainingSeconds, 115);

    clock.SetPaused(true); // a solved phrase waits for a minute
    for (int i = 0; i < 60; ++i) {
        ticks.Advance(1000);
        const RoundClock::TickResult result = clock.Tick(120);
        QVERIFY(!result.TimeUp);
        QCOMPARE(result.RemainingSeconds, 115);
    }
    clock.SetPaused(false);
    ticks.Advance(1000);
    QCOMPARE(clock.Tick(120).RemainingSeconds, 114);
    // Only the 5 seconds before the pause and the 1 second after it are counted.
    QCOMPARE(clock.ElapsedSeconds(), 6u);
    // Paused ticks still move the last tick forward, which is why only 1 second counts after
    // resuming.
    QCOMPARE(clock.LastTick(), ticks.GetTickCount());
}

void RoundClockTest::PauseIsDecidedAtTheTick() {
    ManualTickClock ticks(1000);
    RoundClock clock(ticks);
    clock.Start();

    // Paused and resumed between two ticks: the whole interval counts.
    clock.SetPaused(true);
    ticks.Advance(3000);
    clock.SetPaused(false);
    ticks.Advance(1000);
    // The pause had ended before the tick, so all 4 seconds, 3 paused and 1 after, count: 240 - 4
    // = 236.
    QCOMPARE(clock.Tick(240).RemainingSeconds, 236);

    // Paused at the tick: the whole interval since the previous tick is dropped.
    ticks.Advance(1500);
    clock.SetPaused(true);
    // Paused at the tick, the 1.5 seconds since the last tick are dropped.
    QCOMPARE(clock.Tick(240).RemainingSeconds, 236);
    clock.SetPaused(false);

    // A new round starts from its own moment.
    ticks.Advance(30000);
    // Restarting discards the 30 seconds since the last tick, so 2 seconds later 238 are left.
    clock.Start();
    ticks.Advance(2000);
    QCOMPARE(clock.Tick(240).RemainingSeconds, 238);
}

QTEST_GUILESS_MAIN(RoundClockTest)
#include "RoundClockTest.moc"
