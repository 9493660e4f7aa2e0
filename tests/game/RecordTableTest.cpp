/*
 * Checks the record table, which keeps one best score and holder for each difficulty level 0 to 3
 * and time limit 1 to 4, with limit 0 meaning untimed play. Records are read from and saved to an
 * INI section that stores the scores as one comma list and each holder under its own key. The
 * tests load, save and reload to show that values come back normalised. Steps that face the player
 * go through a Prompts object, which the scripted stub answers and logs, so the exact wording and
 * the dialog contents can be checked.
 */
#include "RecordTable.h"
#include "IniFixture.h"

#include "platform/IniFile.h"
#include "platform/Prompts.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// Answers from a script and remembers what was asked.
class ScriptedPrompts final : public Prompts {
public:
    QStringList asked;
    QString inputCaption;
    QString inputInitial;
    bool inputAccepted = true;
    QString inputReply;
    Answer questionReply = Answer::No;

    void Message(QWidget*, Kind, const QString& text) override { asked.append(text); }
    // Only confirmation questions get the scripted reply; any other kind of question gets No.
    Answer Question(QWidget*, Kind kind, const QString& text) override {
        asked.append(text);
        return kind == Kind::Confirmation ? questionReply : Answer::No;
    }
    // Records the caption and the value the dialog opens with, and writes the reply back only when
    // accepted, so a cancelled dialog leaves the value untouched.
    bool Input(QWidget*, const QString& caption, const QString& prompt, QString& value) override {
        asked.append(prompt);
        inputCaption = caption;
        inputInitial = value;
        if (inputAccepted)
            value = inputReply;
        return inputAccepted;
    }
};
} // namespace

class RecordTableTest : public QObject {
    Q_OBJECT

private slots:
    void ParseScores_data();
    void ParseScores();
    void HolderFromStored_data();
    void HolderFromStored();
    void StoredTableComesBackNormalised();
    void MissingTableLoadsEmpty();
    void CheckRecord_data();
    void CheckRecord();
    void InitialsFromEntry_data();
    void InitialsFromEntry();
    void AskPlayerInitials();
    void OfferClearRecord();
};

// Each comma-separated item fills one entry; an item that does not parse as a whole 32-bit integer
// becomes 0. Leading white space is allowed but trailing white space is not, so "12 " reads as 0.
void RecordTableTest::ParseScores_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<int>>("leading");
    QTest::newRow("absent") << QString() << QList<int>{};
    QTest::newRow("gap in the middle") << QStringLiteral("5,,7") << QList<int>{5, 0, 7};
    QTest::newRow("leading blanks trimmed") << QStringLiteral(" 12,\t3") << QList<int>{12, 3};
    QTest::newRow("trailing blank spoils it") << QStringLiteral("12 ,3") << QList<int>{0, 3};
    QTest::newRow("letters") << QStringLiteral("x,4,5a") << QList<int>{0, 4, 0};
    QTest::newRow("signs") << QStringLiteral("-5,+6") << QList<int>{-5, 6};
    QTest::newRow("too big for 32 bits")
        << QStringLiteral("99999999999,2147483647") << QList<int>{0, 2147483647};
    // The table has sixteen entries, so the seventeenth item has no slot.
    QTest::newRow("seventeen items, the last ignored")
        << QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17")
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
}

void RecordTableTest::ParseScores() {
    QFETCH(QString, stored);
    QFETCH(QList<int>, leading);
    const RecordTable::Scores scores = RecordTable::ParseScores(stored);
    // Entries beyond the listed ones must be 0.
    for (int i = 0; i < RecordTable::EntryCount; ++i)
        QCOMPARE(scores[i], i < leading.size() ? leading[i] : 0);
}

// Stored holders are cut, or padded with '?', to three characters, and "---" marks a cleared
// record.
void RecordTableTest::HolderFromStored_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("holder");
    QTest::newRow("absent") << QString() << QStringLiteral("???");
    QTest::newRow("two letters") << QStringLiteral("AB") << QStringLiteral("AB?");
    QTest::newRow("five letters") << QStringLiteral("ABCDE") << QStringLiteral("ABC");
    QTest::newRow("cleared") << QStringLiteral("---") << QStringLiteral("---");
    QTest::newRow("initials with a blank") << QStringLiteral("ab ") << QStringLiteral("ab ");
}

void RecordTableTest::HolderFromStored() {
    QFETCH(QString, stored);
    QFETCH(QString, holder);
    QCOMPARE(RecordTable::HolderFromStored(stored), holder);
}

void RecordTableTest::StoredTableComesBackNormalised() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Champion keys end in the level and then the time limit, so Champion34 is level 3, limit 4.
    IniFile ini(WriteIni(dir, "[Vexlet]\r\nScores=5,,7\r\nChampion01=AB\r\nChampion34=ABCDE\r\n"
                              "CurrentPlayer=Zachary\r\n"));
    RecordTable table;
    table.LoadRecords(ini);
    // Scores run by level and then by limits 1 to 4, so the first three items are level 0, limits
    // 1 to 3; the empty item reads as 0.
    QCOMPARE(table.Score(0, 1), 5);
    QCOMPARE(table.Score(0, 2), 0);
    QCOMPARE(table.Score(0, 3), 7);
    QCOMPARE(table.Holder(0, 1), QStringLiteral("AB?"));
    QCOMPARE(table.Holder(3, 4), QStringLiteral("ABC"));
    QCOMPARE(table.Holder(2, 2), QStringLiteral("???"));
    QCOMPARE(table.PlayerInitials(), QStringLiteral("Zachary")); // not cut

    table.SaveRecords(ini);
    const QString scores = ini.ReadString(QStringLiteral("Vexlet"), QStringLiteral("Scores"), {});
    // Saving writes all 16 scores, one for each pair of level and limit.
    QCOMPARE(scores, QStringLiteral("5,0,7,0,0,0,0,0,0,0,0,0,0,0,0,0"));
    QCOMPARE(scores.count(u','), 15);
    // Section and key are found whatever their case.
    QCOMPARE(ini.ReadString(QStringLiteral("vexlet"), QStringLiteral("champion01"), {}),
             QStringLiteral("AB?"));
    QCOMPARE(ini.ReadString(QStringLiteral("Vexlet"), QStringLiteral("Champion23"), {}),
             QStringLiteral("???"));
    QCOMPARE(ini.ReadString(QStringLiteral("Vexlet"), QStringLiteral("CurrentPlayer"), {}),
             QStringLiteral("Zachary"));
    // 16 holder keys plus Scores and CurrentPlayer make 18.
    QCOMPARE(ini.ReadSection(QStringLiteral("Vexlet")).size(), 18);

    RecordTable again;
    again.LoadRecords(ini);
    // A second load of the saved file gives back the same table.
    for (int level = 0; level <= 3; ++level)
        for (int limit = 1; limit <= 4; ++limit) {
            QCOMPARE(again.Score(level, limit), table.Score(level, limit));
            QCOMPARE(again.Holder(level, limit), table.Holder(level, limit));
        }
}

void RecordTableTest::MissingTableLoadsEmpty() {
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("absent.ini")));
    RecordTable table;
    table.Set(1, 1, 40, QStringLiteral("XYZ"));
    // Loading resets the table: the 40 set before it is gone when the file is absent.
    table.LoadRecords(ini);
    for (int level = 0; level <= 3; ++level)
        for (int limit = 1; limit <= 4; ++limit) {
            QCOMPARE(table.Score(level, limit), 0);
            QCOMPARE(table.Holder(level, limit), QStringLiteral("???"));
        }
    QCOMPARE(table.PlayerInitials(), QStringLiteral("???"));
    // Limit 0 is untimed and has no record to show, unlike a timed entry that holds 0.
    QCOMPARE(table.ShownRecord(2, 3), std::optional<int>(0));
    QCOMPARE(table.ShownRecord(2, 0), std::optional<int>());
}

// Play is at level 3. A score must be strictly higher to count, and the result flags say whether
// the score rose and whether the holder became the player.
void RecordTableTest::CheckRecord_data() {
    QTest::addColumn<int>("timeLimit");
    QTest::addColumn<int>("recordScore");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("newScore");
    QTest::addColumn<QString>("newHolder");
    const int raised = RecordTable::ScoreRaised;
    const int taken = RecordTable::ScoreRaised | RecordTable::HolderChanged;
    QTest::newRow("beaten") << 2 << 30 << "BOB" << 31 << taken << 31 << "ME ";
    QTest::newRow("tie keeps it") << 2 << 30 << "BOB" << 30 << 0 << 30 << "BOB";
    QTest::newRow("lower keeps it") << 2 << 30 << "BOB" << 12 << 0 << 30 << "BOB";
    QTest::newRow("own record") << 2 << 30 << "ME " << 45 << raised << 45 << "ME ";
    // A cleared record, with score 0 and holder "---", is taken by any higher score.
    QTest::newRow("after clearing") << 4 << 0 << "---" << 10 << taken << 10 << "ME ";
    // Untimed play keeps no record.
    QTest::newRow("untimed play") << 0 << 0 << "???" << 99 << 0 << 0 << "???";
}

void RecordTableTest::CheckRecord() {
    QFETCH(int, timeLimit);
    QFETCH(int, recordScore);
    QFETCH(QString, holder);
    QFETCH(int, score);
    QFETCH(int, result);
    QFETCH(int, newScore);
    QFETCH(QString, newHolder);
    RecordTable table;
    table.SetPlayerInitials(QStringLiteral("ME "));
    table.Set(3, timeLimit, recordScore, holder);
    QCOMPARE(table.CheckRecord(3, timeLimit, score), result);
    QCOMPARE(table.Score(3, timeLimit), newScore);
    QCOMPARE(table.Holder(3, timeLimit), newHolder);
    // qMax keeps the limit at 1 or more for the untimed row, which has no entry at limit 0.
    QCOMPARE(table.Score(2, qMax(timeLimit, 1)), 0); // other entries untouched
}

void RecordTableTest::InitialsFromEntry_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("initials");
    QTest::newRow("two letters") << QStringLiteral("ab") << QStringLiteral("ab ");
    QTest::newRow("nothing") << QString() << QStringLiteral("???");
    QTest::newRow("six letters") << QStringLiteral("abcdef") << QStringLiteral("abc");
    QTest::newRow("a blank") << QStringLiteral(" ") << QStringLiteral("   ");
    QTest::newRow("digits kept") << QStringLiteral("R2D2") << QStringLiteral("R2D");
}

void RecordTableTest::InitialsFromEntry() {
    QFETCH(QString, entry);
    QFETCH(QString, initials);
    QCOMPARE(RecordTable::InitialsFromEntry(entry), initials);
}

void RecordTableTest::AskPlayerInitials() {
    RecordTable table;
    table.Set(0, 1, 20, QStringLiteral("OLD"));
    ScriptedPrompts prompts;
    prompts.inputReply = QStringLiteral("jo");
    QVERIFY(table.AskPlayerInitials(prompts, nullptr));
    QCOMPARE(prompts.inputCaption, QStringLiteral("Enter Player Name"));
    QCOMPARE(prompts.asked,
             QStringList{QStringLiteral("Enter your initials (up to three letters)")});
    QCOMPARE(prompts.inputInitial, QStringLiteral("???"));
    QCOMPARE(table.PlayerInitials(), QStringLiteral("jo "));
    QCOMPARE(table.Holder(0, 1), QStringLiteral("OLD")); // existing holders keep theirs

    // A cancelled dialog returns false and keeps the initials; it had opened on "jo ".
    prompts.inputAccepted = false;
    QVERIFY(!table.AskPlayerInitials(prompts, nullptr));
    QCOMPARE(prompts.inputInitial, QStringLiteral("jo "));
    QCOMPARE(table.PlayerInitials(), QStringLiteral("jo "));
}

void RecordTableTest::OfferClearRecord() {
    RecordTable table;
    table.Set(1, 2, 57, QStringLiteral("KEL"));
    ScriptedPrompts prompts;
    // questionReply starts as No, so the record stays.
    QVERIFY(!table.OfferClearRecord(prompts, nullptr, 1, 2));
    QCOMPARE(prompts.asked,
             QStringList{QStringLiteral("The record score at the current time limit and "
                                        "difficulty level is 57, held by KEL. Do you wish to "
                                        "clear this record? ")});
    QCOMPARE(table.Score(1, 2), 57);

    prompts.questionReply = Prompts::Answer::Yes;
    QVERIFY(table.OfferClearRecord(prompts, nullptr, 1, 2));
    QCOMPARE(table.Score(1, 2), 0);
    // Clearing leaves a score of 0 with "---" as the holder.
    QCOMPARE(table.Holder(1, 2), QStringLiteral("---"));

    prompts.asked.clear();
    QVERIFY(!table.OfferClearRecord(prompts, nullptr, 1, 0)); // untimed: nothing to offer
    QVERIFY(prompts.asked.isEmpty());
}

QTEST_GUILESS_MAIN(RecordTableTest)
#include "RecordTableTest.moc"
