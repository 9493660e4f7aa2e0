/*
 * Exercises the game's platform services: the seeded random source, the tick clocks, the
 * screen-depth check, the timeout bell and the dialog prompts. The random and clock cases are pure
 * computation on fixed seeds and start values, and the display cases feed FixedScreenDepth rows
 * into CheckDisplay. Each prompt test first schedules a handler with WhenModalShows and then calls
 * the blocking prompt, so the handler checks and closes the dialog from inside its modal loop. The
 * bell tests depend on slot order, because the first one checks that the multimedia library is not
 * yet mapped into the process.
 */
#include "platform/Prompts.h"
#include "platform/RandomSource.h"
#include "platform/ScreenDepth.h"
#include "platform/TickClock.h"
#include "platform/TimeoutSound.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <climits>
#include <functional>

namespace {

// Runs handle on the next modal dialog once it is up.
void WhenModalShows(std::function<void(QWidget*)> handle) {
    // A zero-delay timer fires only once an event loop runs, and here that loop is the modal
    // dialog's own, so this must be called before the prompt is opened. QTRY_VERIFY polls until a
    // modal widget exists before handle gets it.
    QTimer::singleShot(0, [handle] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        handle(QApplication::activeModalWidget());
    });
}

// The built game's folder is taken from an environment variable that the test run must set.
QString ProgramFolder() {
    return qEnvironmentVariable("VEXLET_PROGRAM_DIR") + QStringLiteral("/");
}

// Reads this process's own memory map under /proc and looks for the Qt Multimedia library name,
// which tells whether audio code has been loaded yet. If the map cannot be opened, the result is
// false.
bool AudioLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

} // namespace

class PlatformServicesTest : public QObject {
    Q_OBJECT

private slots:
    // Two generators with the same seed must give identical draws. A third generator, one seed
    // away, must differ at least once in 100 draws, which shows the seed is actually used.
    void SameSeedSameDraws() {
        SeededRandom a(42);
        SeededRandom b(42);
        SeededRandom c(43);
        bool differs = false;
        for (int i = 0; i < 100; ++i) {
            const int draw = a.Random(1000);
            QCOMPARE(b.Random(1000), draw);
            differs |= c.Random(1000) != draw;
        }
        QVERIFY(differs);
    }

    // The ranges run from 1 up to INT_MAX. With range 1, every draw must be 0.
    void DrawsStayInRange_data() {
        QTest::addColumn<int>("range");
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
        QTest::newRow("seven") << 7;
        QTest::newRow("large") << 1'000'000'007;
        QTest::newRow("largest") << INT_MAX;
    }
    // Each of 2000 draws from seed 7 must fall in [0, range).
    void DrawsStayInRange() {
        QFETCH(int, range);
        SeededRandom random(7);
        for (int i = 0; i < 2000; ++i) {
            const int draw = random.Random(range);
            QVERIFY(draw >= 0 && draw < range);
        }
    }

    // Zero and negative ranges, including INT_MIN, give 0 rather than failing.
    void EmptyRangesGiveZero() {
        SeededRandom random(1);
        QCOMPARE(random.Random(0), 0);
        QCOMPARE(random.Random(-5), 0);
        QCOMPARE(random.Random(INT_MIN), 0);
    }

    void DrawsAreEvenlySpread() {
        // Six outcomes, 60000 draws: a chi-square above 25 (five degrees of freedom) would be
        // a one-in-ten-thousand event for a fair generator; the seed is fixed, so this is exact.
        SeededRandom random(2024);
        // The counts are indexed directly by the draw, so this relies on draws staying in 0..5, as
        // DrawsStayInRange checks.
        int counts[6] = {};
        for (int i = 0; i < 60000; ++i)
            ++counts[random.Random(6)];
        // The expected count per outcome is 60000 / 6 = 10000. Each term is (observed − expected)²
        // / expected, so a count of 10100 adds 100 × 100 / 10000 = 1.
        double chiSquare = 0;
        for (int count : counts)
            chiSquare += (count - 10000.0) * (count - 10000.0) / 10000.0;
        QVERIFY2(chiSquare < 25, qPrintable(QString::number(chiSquare)));
    }

    // The clock starts 0x100 below the 32-bit wrap. Advancing it by 0x200 wraps the reading to
    // 0x100, and the unsigned difference 0x100 − 0xFFFFFF00 is still 0x200, which is how elapsed
    // time must be taken across the wrap.
    void ManualClockWrapsAround() {
        ManualTickClock clock(0xFFFFFF00u);
        const std::uint32_t start = clock.GetTickCount();
        clock.Advance(0x200);
        QCOMPARE(clock.GetTickCount() - start, 0x200u);
        SteadyTickClock steady;
        const std::uint32_t first = steady.GetTickCount();
        // A backwards step would turn the unsigned difference into a value of at least 0x80000000.
        QVERIFY(steady.GetTickCount() - first < 0x80000000u); // never runs backwards
    }

    // In the 4×1 and 1×4 rows, the same count of bits spread over planes gets the same verdict as
    // in one plane. A depth of 0, when no screen is reported, is accepted.
    void DisplayCheckFollowsBitsTimesPlanes_data() {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("planes");
        QTest::addColumn<int>("verdict");
        QTest::newRow("monochrome") << 1 << 1 << int(DisplayVerdict::Refuse);
        QTest::newRow("16 colours") << 4 << 1 << int(DisplayVerdict::Ask);
        QTest::newRow("16 colours in planes") << 1 << 4 << int(DisplayVerdict::Ask);
        QTest::newRow("4 colours") << 2 << 1 << int(DisplayVerdict::Ok);
        QTest::newRow("256 colours") << 8 << 1 << int(DisplayVerdict::Ok);
        QTest::newRow("high colour") << 16 << 1 << int(DisplayVerdict::Ok);
        QTest::newRow("true colour") << 24 << 1 << int(DisplayVerdict::Ok);
        QTest::newRow("true colour 32") << 32 << 1 << int(DisplayVerdict::Ok);
        QTest::newRow("no screen") << 0 << 1 << int(DisplayVerdict::Ok);
    }
    void DisplayCheckFollowsBitsTimesPlanes() {
        QFETCH(int, bits);
        QFETCH(int, planes);
        QFETCH(int, verdict);
        // The verdicts are compared as ints, in the form the data table stores them.
        QCOMPARE(int(CheckDisplay(FixedScreenDepth(bits, planes))), verdict);
    }

    // Runs against the real screen of the test session. That screen must report one plane of at
    // least 8 bits.
    void RealScreenIsAccepted() {
        const QtScreenDepth screen;
        QCOMPARE(screen.Planes(), 1);
        QVERIFY(screen.BitsPerPixel() >= 8);
        QCOMPARE(CheckDisplay(screen), DisplayVerdict::Ok);
    }

    // Order matters: the first bell test checks the process before anything loaded the module.
    void AudioWaitsUntilTheBellIsWanted() {
        // The sound file is looked up under wav/ in the program folder. The second argument is the
        // folder searched for the audio module; the missing-module row of BellNeverBlocks passes a
        // folder without it.
        TimeoutSound sound(ProgramFolder() + "wav/", ProgramFolder());
        QVERIFY2(QFileInfo(sound.FileName()).isFile(), qPrintable(sound.FileName()));
        // Building a TimeoutSound must not load the multimedia library; only WarmUp does. The
        // player appears asynchronously, so its arrival is polled.
        QVERIFY(!AudioLoaded());
        sound.WarmUp();
        QTRY_VERIFY(sound.HasPlayer());
        QVERIFY(AudioLoaded());
        sound.Play(); // no audio device here: returns at once all the same
    }

    // Each row gives the bytes to write (none means no file is written), whether the real module
    // folder is used, and whether a player should exist afterwards.
    void BellNeverBlocks_data() {
        QTest::addColumn<QByteArray>("wav"); // empty: no file
        QTest::addColumn<bool>("moduleThere");
        QTest::addColumn<bool>("player");
        QTest::newRow("missing file") << QByteArray() << true << false;
        // A malformed file still yields a player, while a missing file or a missing module yields
        // none.
        QTest::newRow("broken file") << QByteArray("RIFF\x10\0\0\0WAVEjunk", 16) << true << true;
        QTest::newRow("missing module") << QByteArray("RIFF", 4) << false << false;
    }
    void BellNeverBlocks() {
        QFETCH(QByteArray, wav);
        QFETCH(bool, moduleThere);
        QFETCH(bool, player);
        QTemporaryDir dir;
        if (!wav.isEmpty()) {
            QFile file(dir.filePath("ding2.wav"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(wav);
        }
        // When moduleThere is false, the temporary folder is passed as the module folder, so the
        // module cannot be found.
        TimeoutSound sound(dir.path() + "/", moduleThere ? ProgramFolder() : dir.path() + "/");
        QCOMPARE(sound.FileName(), dir.path() + "/ding2.wav");
        // Three plays, 20 ms apart, probe the states in which loading may still be running or may
        // already have failed.
        for (int i = 0; i < 3; ++i) {
            sound.Play(); // returns at once whether loading failed, hangs or is still going
            QTest::qWait(20);
        }
        QCOMPARE(sound.HasPlayer(), player);
    }

    // The error kind must show the critical icon with a lone Ok button. Clicking Ok ends the modal
    // loop, so Message returns.
    void MessageBoxHasTitleIconAndOk() {
        DialogPrompts prompts;
        WhenModalShows([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            QCOMPARE(box->windowTitle(), QString("Vexlet"));
            QCOMPARE(box->text(), QString("Sorry!"));
            QCOMPARE(box->icon(), QMessageBox::Critical);
            QCOMPARE(box->standardButtons(), QMessageBox::Ok);
            box->button(QMessageBox::Ok)->click();
        });
        prompts.Message(nullptr, Prompts::Kind::Error, "Sorry!");
    }

    // The warning kind maps to the warning icon and the confirmation kind to the question icon.
    // Escape answers No and Return answers Yes, so No is the escape button and Yes the default.
    void QuestionAnswersYesOrNo_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("answer");
        const int warning = int(Prompts::Kind::Warning);
        const int confirm = int(Prompts::Kind::Confirmation);
        QTest::newRow("yes") << warning << int(QMessageBox::Warning) << "yes"
                             << int(Prompts::Answer::Yes);
        QTest::newRow("no") << confirm << int(QMessageBox::Question) << "no"
                            << int(Prompts::Answer::No);
        QTest::newRow("escape is no")
            << confirm << int(QMessageBox::Question) << "escape" << int(Prompts::Answer::No);
        QTest::newRow("enter is yes")
            << warning << int(QMessageBox::Warning) << "enter" << int(Prompts::Answer::Yes);
    }
    void QuestionAnswersYesOrNo() {
        QFETCH(int, kind);
        QFETCH(int, icon);
        QFETCH(QString, action);
        QFETCH(int, answer);
        DialogPrompts prompts;
        WhenModalShows([icon, action](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            QCOMPARE(box->windowTitle(), QString("Vexlet"));
            QCOMPARE(int(box->icon()), icon);
            QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            if (action == "yes")
                box->button(QMessageBox::Yes)->click();
            else if (action == "no")
                box->button(QMessageBox::No)->click();
            else if (action == "escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else
                QTest::keyClick(box, Qt::Key_Return);
        });
        // The kind is rebuilt from its int column. Question blocks in the dialog's loop until the
        // scheduled handler answers.
        QCOMPARE(int(prompts.Question(nullptr, Prompts::Kind(kind), "Continue anyway?")), answer);
    }

    // Accepting replaces the value with the entered text. Cancelling returns false and leaves the
    // previous text in place, even though the field was edited before the reject.
    void InputReturnsTheTextOrKeepsItWhenCancelled() {
        DialogPrompts prompts;
        QString value = "ab ";
        WhenModalShows([](QWidget* modal) {
            auto* input = qobject_cast<QInputDialog*>(modal);
            QVERIFY(input != nullptr);
            QCOMPARE(input->windowTitle(), QString("Enter Player Name"));
            QCOMPARE(input->labelText(), QString("Enter your initials (up to three letters)"));
            // The dialog opens filled with the caller's current value, trailing blank included.
            QCOMPARE(input->textValue(), QString("ab "));
            input->setTextValue("XYZ");
            input->accept();
        });
        QVERIFY(prompts.Input(nullptr, "Enter Player Name",
                              "Enter your initials (up to three letters)", value));
        QCOMPARE(value, QString("XYZ"));

        WhenModalShows([](QWidget* modal) {
            auto* input = qobject_cast<QInputDialog*>(modal);
            QVERIFY(input != nullptr);
            input->setTextValue("changed");
            input->reject();
        });
        QVERIFY(!prompts.Input(nullptr, "Caption", "Prompt", value));
        QCOMPARE(value, QString("XYZ"));
    }
};

// QTEST_MAIN creates a QApplication, which the widget dialogs need.
QTEST_MAIN(PlatformServicesTest)
#include "PlatformServicesTest.moc"
