// The main window as a screen reader meets it, read through Qt's accessibility interfaces: every
// control named with its role, the clocks and plaques with what they show, the board as a table
// with the current cell as focus, and the events that tell of moves, solved phrases and time-out.
#include "AccessibleNotify.h"
#include "FormVexlet.h"
#include "GameWindowFixture.h"
#include "KelButton.h"
#include "OptionsValues.h"
#include "Puzzle.h"

#include <QAccessible>
#include <QLabel>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// One accessibility event as Listen recorded it; role and name are copied when the event arrives,
// so later checks see what was announced then and not what the object shows afterwards.
struct Heard {
    QAccessible::Event Type;
    QAccessible::Role Role;
    QString Name;
};

// A function-local static, so every Game's listener appends to the same list; init() clears it
// before each test function, and tests clear it again just before the action whose announcements
// they check.
std::vector<Heard>& Events() {
    static std::vector<Heard> events;
    return events;
}

// When the event carries no interface, the entry is still stored, with NoRole and an empty name,
// rather than dropped.
void Listen(QAccessibleEvent& event) {
    QAccessibleInterface* iface = event.accessibleInterface();
    Events().push_back({event.type(), iface ? iface->role() : QAccessible::NoRole,
                        iface ? iface->text(QAccessible::Name) : QString()});
}

// Matches a substring anywhere in the name, not only a prefix, so "Time" matches any name that
// contains it; on failure it logs every recorded event before returning false.
bool HeardName(QAccessible::Event type, const QString& prefix) {
    for (const Heard& heard : Events())
        if (heard.Type == type && heard.Name.contains(prefix))
            return true;
    for (const Heard& heard : Events()) // what was heard instead
        qWarning() << heard.Type << heard.Role << heard.Name;
    return false;
}

// A shown window on one phrase, timed, with a record and both players' initials.
struct Game : gamefixture::GameFolders, gamefixture::GameSeams {
    // Declared before window, so it is constructed before the window exists and destroyed only
    // after the window is gone.
    AccessibleNotify::ScopedListener listener{Listen};
    std::unique_ptr<TFormVexlet> window;

    // Without a time limit, the Options dialog sets a 1-minute limit.
    explicit Game(bool timed = true) : GameFolders(true), GameSeams(1000, 11) {
        // One phrase only: 17 letters in 4 words across 20 columns, as the announcements in
        // MovesSolvesAndTimeOutAreTold expect.
        SetPhrases("Look before you leap\r\n");
        // Scores=30, Champion01=CDE and CurrentPlayer=AB are what the Best 30, Record holder CDE
        // and Player AB names in ControlsNamedWithRoles expect; Time Limit is 1 or 0 as timed
        // asks.
        SetIni(QByteArray("[Vexlet]\r\nLevel=0\r\nTime Limit=") + (timed ? "1" : "0") +
               "\r\nScores=30\r\nChampion01=CDE\r\nCurrentPlayer=AB\r\n");
        GameServices services = For(*this);
        // The replacement shows nothing, sets only TimeLimit and returns only that flag, which
        // TimedClocksAppearWhenATimeLimitIsSet relies on when it calls OptionsButtonClick.
        if (!timed)
            services.ShowOptions = [](QWidget*, bool, OptionsValues& values,
                                      const OptionsServices&) {
                values.TimeLimit = 1;
                return OptionsFlag::TimeLimit;
            };
        window = std::make_unique<TFormVexlet>(services);
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());
        window->setFocus();
    }
    QAccessibleInterface* Window() const {
        return QAccessible::queryAccessibleInterface(window.get());
    }
    // Searches only the window's direct children and returns the first whose name starts with
    // prefix, or null; when several names share a prefix, child order decides.
    QAccessibleInterface* Named(const QString& prefix) const {
        QAccessibleInterface* top = Window();
        for (int i = 0; i < top->childCount(); ++i)
            if (QAccessibleInterface* child = top->child(i);
                child && child->text(QAccessible::Name).startsWith(prefix))
                return child;
        return nullptr;
    }
    // Null when no child's name starts with "Board" or when that child offers no table interface.
    QAccessibleTableInterface* Board() const {
        QAccessibleInterface* board = Named(QStringLiteral("Board"));
        return board ? board->tableInterface() : nullptr;
    }
};

// row and column are 1-based like the Puzzle's counters; column - 1 indexes the row's bytes, and
// the byte becomes one Latin-1 character.
QString Letter(const Puzzle& p, int row, int column) {
    return QString(QChar::fromLatin1(p.Row(row).at(column - 1)));
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function, so events from an earlier test never satisfy HeardName in a
    // later one.
    void init() { Events().clear(); }
    void ControlsNamedWithRoles_data();
    void ControlsNamedWithRoles();
    void NoUnnamedObjects();
    void PressingAButtonClicks();
    void BoardIsATableWithTheCurrentCellAsFocus();
    void MovesSolvesAndTimeOutAreTold();
    void TimedClocksAppearWhenATimeLimitIsSet();
};

// Names are full accessible names with their current value; before any round only Start round,
// Options and Help among the buttons are enabled, and the two plaques report the Button role.
void AccessibilityTest::ControlsNamedWithRoles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("disabled");
    const int button = QAccessible::Button;
    const int text = QAccessible::StaticText;
    QTest::newRow("start") << QStringLiteral("Start round") << button << false;
    QTest::newRow("skip") << QStringLiteral("Next phrase") << button << true;
    QTest::newRow("exit") << QStringLiteral("Exit round") << button << true;
    QTest::newRow("hint") << QStringLiteral("Use hint") << button << true;
    QTest::newRow("options") << QStringLiteral("Options") << button << false;
    QTest::newRow("help") << QStringLiteral("Help") << button << false;
    QTest::newRow("time clock") << QStringLiteral("Time 2:00") << text << false;
    QTest::newRow("hints clock") << QStringLiteral("Hints 9") << text << false;
    QTest::newRow("score clock") << QStringLiteral("Score 0") << text << false;
    QTest::newRow("best clock") << QStringLiteral("Best 30") << text << false;
    QTest::newRow("player plaque") << QStringLiteral("Player AB") << button << false;
    QTest::newRow("record plaque") << QStringLiteral("Record holder CDE") << button << false;
    QTest::newRow("version") << TFormVexlet::VersionText << text << false;
}

void AccessibilityTest::ControlsNamedWithRoles() {
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(bool, disabled);
    Game g;
    QAccessibleInterface* top = g.Window();
    QVERIFY(top);
    QCOMPARE(top->role(), QAccessible::Window);
    QAccessibleInterface* control = g.Named(name);
    QVERIFY2(control, qPrintable(name));
    // Named matches by prefix, so this exact comparison is what rejects extra text after the
    // expected name.
    QCOMPARE(control->text(QAccessible::Name), name);
    QCOMPARE(int(control->role()), role);
    QCOMPARE(bool(control->state().disabled), disabled);
    // The control must hang directly under the window's interface and be found again through
    // indexOfChild.
    QCOMPARE(control->parent(), top);
    QCOMPARE(top->indexOfChild(control) >= 0, true);
    // Each button must also offer the press action that screen readers use to activate it.
    if (role == QAccessible::Button)
        QVERIFY(control->actionInterface() && control->actionInterface()->actionNames().contains(
                                                  QAccessibleActionInterface::pressAction()));
}

void AccessibilityTest::NoUnnamedObjects() {
    Game g;
    QAccessibleInterface* top = g.Window();
    // Walks every direct child; a status bar is the only role allowed to be unnamed, and
    // indexOfChild must give back each child's own index.
    for (int i = 0; i < top->childCount(); ++i) {
        QAccessibleInterface* child = top->child(i);
        QVERIFY(child && child->isValid());
        QVERIFY2(!child->text(QAccessible::Name).isEmpty() ||
                     child->role() == QAccessible::StatusBar,
                 qPrintable(QString::number(i)));
        QCOMPARE(top->indexOfChild(child), i);
    }
}

void AccessibilityTest::PressingAButtonClicks() {
    Game g;
    QAccessibleInterface* skip = g.Named(QStringLiteral("Next phrase"));
    // Pressing goes through the accessible action, as a screen reader would.
    skip->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!g.window->RoundInProgress()); // disabled: nothing happens

    QAccessibleInterface* start = g.Named(QStringLiteral("Start round"));
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // After starting, Start round disables itself and Exit round becomes enabled.
    QVERIFY(g.window->RoundInProgress());
    QVERIFY(start->state().disabled);
    QVERIFY(!g.Named(QStringLiteral("Exit round"))->state().disabled);
}

void AccessibilityTest::BoardIsATableWithTheCurrentCellAsFocus() {
    Game g;
    TFormVexlet& w = *g.window;
    // Return starts a round just as Start round does.
    QTest::keyClick(&w, Qt::Key_Return);
    QVERIFY(w.RoundInProgress());
    const Puzzle& p = w.Game();
    QAccessibleTableInterface* board = g.Board();
    QVERIFY(board);
    QCOMPARE(board->rowCount(), p.RowCount());
    QCOMPARE(board->columnCount(), p.ColumnCount());
    for (int r = 1; r <= p.RowCount(); ++r)
        for (int c = 1; c <= p.ColumnCount(); ++c) {
            // Puzzle rows and columns count from 1, the table's from 0, hence r - 1 and c - 1.
            QAccessibleInterface* cell = board->cellAt(r - 1, c - 1);
            QVERIFY(cell);
            const QString letter = Letter(p, r, c);
            // A space cell is named "blank"; any other cell is named by its letter.
            QCOMPARE(cell->text(QAccessible::Name),
                     letter == QLatin1String(" ") ? QStringLiteral("blank") : letter);
            QCOMPARE(cell->role(), QAccessible::Cell);
            // Only cells of the answer row carry a description.
            QCOMPARE(cell->text(QAccessible::Description).isEmpty(), r != p.AnswerRow());
            QCOMPARE(cell->tableCellInterface()->rowIndex(), r - 1);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), c - 1);
        }
    QCOMPARE(board->rowDescription(p.AnswerRow() - 1), QStringLiteral("Answer row"));

    // The focus is the cursor beside the board; what it tells arrives as a new focus.
    QAccessibleInterface* focus = g.Window()->focusChild();
    QVERIFY(focus);
    QVERIFY(focus->state().focused);
    // Cleared here so that the last event after the key press is the one the cursor move produced.
    Events().clear();
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(p.CurrentColumn(), 2);
    // qWait(0) processes pending events, so any announcement still queued is delivered before the
    // list is read.
    QTest::qWait(0);
    QVERIFY(!Events().empty());
    QCOMPARE(Events().back().Type, QAccessible::Focus);
    // With the 20-column phrase this reads "column 2 of 20, " followed by the answer row's letter
    // in column 2.
    QCOMPARE(
        Events().back().Name,
        QStringLiteral("column 2 of %1, %2").arg(p.ColumnCount()).arg(Letter(p, p.AnswerRow(), 2)));
    // The new focus child already carries the announced text, so querying it afterwards gives the
    // same words.
    QCOMPARE(g.Window()->focusChild()->text(QAccessible::Name), Events().back().Name);
}

// What the screen reader test cannot reach: the clock's warnings, which take minutes of real
// time there, and a phrase solved in one action telling once.
void AccessibilityTest::MovesSolvesAndTimeOutAreTold() {
    Game g;
    TFormVexlet& w = *g.window;
    QTest::keyClick(&w, Qt::Key_Return);
    // p is a reference into the window, so after Next phrase it reflects the new phrase.
    const Puzzle& p = w.Game();
    const QByteArray phrase = p.Phrase();
    QTest::qWait(0);
    // "Look before you leap" counts 4 + 6 + 3 + 4 = 17 letters and 20 columns with its three
    // spaces; the cursor starts in column 1.
    QVERIFY(HeardName(QAccessible::Focus,
                      QStringLiteral("New phrase: 17 letters in 4 words. column 1 of 20")));

    // Typing each letter in order solves the phrase; IsLetter skips the spaces, which take no key.
    for (const char letter : phrase)
        if (Puzzle::IsLetter(letter))
            QTest::keyClick(&w, letter);
    QVERIFY(p.IsSolved());
    // Cleared before qWait(0), so only announcements still pending after the last key are
    // searched.
    Events().clear();
    QTest::qWait(0);
    // 10 points for this phrase make the score 10, as the round started from 0.
    QVERIFY(HeardName(QAccessible::Focus,
                      QStringLiteral("Solved: Look before you leap. 10 points. Score 10.")));

    // The Next phrase button, as a click or through the screen reader, tells like Enter.
    Events().clear();
    g.Named(QStringLiteral("Next phrase"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!p.IsSolved());
    QTest::qWait(0);
    QVERIFY(HeardName(QAccessible::Focus,
                      QStringLiteral("New phrase: 17 letters in 4 words. column 1 of 20")));
    Events().clear();
    // One-second ticks on the test clock, with the timer slot called directly instead of waiting
    // in real time.
    for (int second = 1; second <= 111; ++second) {
        g.clock.Advance(1000);
        w.tmrGameTimer();
    }
    QTest::qWait(0);
    QVERIFY(HeardName(QAccessible::Focus, QStringLiteral("10 seconds left.")));
    // A 200-second jump passes whatever time remains, so the next tick ends the round; the score
    // 10 from the earlier solve is still reported.
    g.clock.Advance(200 * 1000);
    w.tmrGameTimer();
    QVERIFY(!w.RoundInProgress());
    QTest::qWait(0);
    QVERIFY(
        HeardName(QAccessible::Focus,
                  QStringLiteral("Time is up. The phrase was: Look before you leap. Score 10.")));
}

// A screen reader that saw the window without a time limit learns of the timed clocks and the
// record plaque only through show and state events.
void AccessibilityTest::TimedClocksAppearWhenATimeLimitIsSet() {
    // Untimed: the four timed controls exist as children but start invisible.
    Game g(false);
    const QStringList timed = {QStringLiteral("Time"), QStringLiteral("Score"),
                               QStringLiteral("Best"), QStringLiteral("Record holder")};
    for (const QString& name : timed)
        QVERIFY2(g.Named(name)->state().invisible, qPrintable(name));
    Events().clear();
    // Applies the time limit through the replaced ShowOptions.
    g.window->OptionsButtonClick();
    for (const QString& name : timed) {
        QVERIFY2(!g.Named(name)->state().invisible, qPrintable(name));
        // Each needs both a show event and a state change, matched by a substring of its name.
        QVERIFY(HeardName(QAccessible::ObjectShow, name));
        QVERIFY(HeardName(QAccessible::StateChanged, name));
    }
    for (const Heard& heard : Events()) // the hints clock was there all along
        QVERIFY(heard.Type != QAccessible::ObjectShow || !heard.Name.startsWith("Hints"));
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
