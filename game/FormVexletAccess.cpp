// What the main window tells a screen reader: its painted plaques and clocks, the board, the
// controls worth meeting, and news of what just happened.
#include "FormVexlet.h"

#include "AccessibleNotify.h"
#include "Clock.h"
#include "KelButton.h"
#include "SpokenGame.h"
#include "platform/CodePage.h"

#include <QFocusEvent>
#include <QLabel>
#include <QTimer>

namespace {

// Scene items, in reading order.
enum SceneIndex { TitleItem, PlayerItem, RecordItem, TimeItem, HintsItem, ScoreItem, BestItem };
constexpr int SceneItems = BestItem + 1;

} // namespace

int TFormVexlet::SceneItemCount() const {
    return created_ ? SceneItems : 0;
}

AccessibleSceneSource::Item TFormVexlet::SceneItem(int index) const {
    Item item;
    // label: a translated text whose %1 is the clock's value.
    auto clockItem = [&](const QString& label, const TLEDClock* clock, const QPoint& labelPos) {
        if (!clock)
            return;
        item.Name = label.arg(clock->ValueText());
        item.Rect =
            QRect(labelPos, QPoint(clock->X + clock->Width - 1, clock->Y + clock->Height - 1));
        item.Visible = clock->Visible;
    };
    switch (index) {
    case TitleItem:
        //: Screen reader name of the game's title picture, which opens the About screen.
        item.Name = tr("About Vexlet");
        item.Rect = ImageRect(TitleImage, layout_.TitlePos);
        item.Activatable = true;
        break;
    case PlayerItem: {
        const QString& initials = records_.PlayerInitials();
        //: Screen reader name of the player plaque; %1 is the player's initials.
        item.Name = initials.isEmpty() ? tr("Player, no initials") : tr("Player %1").arg(initials);
        item.Rect = ImageRect(PlayerPlaque, layout_.PlayerPlaquePos);
        item.Activatable = true;
        break;
    }
    case RecordItem: {
        const bool shown = RecordTable::HasRecord(puzzle_.Level(), timeLimit_);
        //: Screen reader name of the record plaque; %1 is the holder's initials.
        item.Name = shown ? tr("Record holder %1").arg(records_.Holder(puzzle_.Level(), timeLimit_))
                          : tr("Record holder none");
        item.Rect = ImageRect(RecordPlaque, layout_.RecordPlaquePos);
        item.Visible = TimeClock && TimeClock->Visible;
        item.Activatable = timeLimit_ > 0;
        break;
    }
    case TimeItem:
        //: Screen reader name of the time clock; %1 is the time it shows.
        clockItem(tr("Time %1"), TimeClock.get(), layout_.TimeLabelPos);
        break;
    case HintsItem:
        //: Screen reader name of the hints clock; %1 is the number it shows.
        clockItem(tr("Hints %1"), HintsClock.get(), layout_.HintsLabelPos);
        break;
    case ScoreItem:
        //: Screen reader name of the score clock; %1 is the number it shows.
        clockItem(tr("Score %1"), ScoreClock.get(), layout_.ScoreLabelPos);
        break;
    case BestItem:
        //: Screen reader name of the record score clock; %1 is the number it shows.
        clockItem(tr("Best %1"), BestClock.get(), layout_.BestLabelPos);
        break;
    default:
        break;
    }
    return item;
}

void TFormVexlet::ActivateSceneItem(int index) {
    switch (index) {
    case TitleItem:
        if (services_.ShowAbout)
            services_.ShowAbout(this);
        break;
    case PlayerItem:
        AskPlayerInitials();
        break;
    case RecordItem:
        if (timeLimit_ > 0)
            OfferClearRecord();
        break;
    default:
        break;
    }
}

QList<QWidget*> TFormVexlet::AccessibleControls() const {
    return {cmdStartRound, cmdSkipPhrase, cmdOptions, cmdExitRound,
            cmdUseHint,    cmdHelp,       lblVersion};
}

int TFormVexlet::BoardRows() const {
    return created_ ? puzzle_.RowCount() : 0;
}

int TFormVexlet::BoardColumns() const {
    return created_ ? puzzle_.ColumnCount() : 0;
}

QChar TFormVexlet::BoardLetter(int row, int column) const {
    const QByteArray& letters = puzzle_.Row(row);
    if (column < 1 || column > letters.size())
        return {};
    return QChar(CodePage::ToUnicode(static_cast<unsigned char>(letters.at(column - 1))));
}

int TFormVexlet::BoardAnswerRow() const {
    return puzzle_.AnswerRow();
}

int TFormVexlet::BoardCurrentColumn() const {
    return RoundInProgress() ? puzzle_.CurrentColumn() : 0;
}

QRect TFormVexlet::BoardCellRect(int row, int column) const {
    return layout_.CellRect(row, column);
}

QString TFormVexlet::NewsText() const {
    return news_;
}

QString TFormVexlet::CursorText() const {
    if (!created_)
        return {};
    if (!RoundInProgress())
        return SpokenGame::PhraseText(puzzle_.Row(puzzle_.AnswerRow()));
    const int column = puzzle_.CurrentColumn();
    return SpokenGame::Position(column, puzzle_.ColumnCount(),
                                puzzle_.Row(puzzle_.AnswerRow()).at(column - 1));
}

bool TFormVexlet::event(QEvent* event) {
    const bool done = QWidget::event(event);
    // The screen reader reads the window's frame on activation; the cursor follows it.
    if (event->type() == QEvent::WindowActivate && hasFocus())
        QTimer::singleShot(0, this, [this] { AccessibleNotify::Focused(this); });
    return done;
}

void TFormVexlet::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Back from a dialog or another window: the place is read anew, or on the idle board what
    // to press; no older news with it.
    if (!spoken_.Pending())
        news_ = RoundInProgress() ? CursorText() + QLatin1Char('.')
                                  : CursorText() + QStringLiteral(". ") +
                                        SpokenGame::IdleKeys(cmdStartRound->Enabled());
    // After Qt has told of the window's own focus, which would take it from the cursor again.
    QTimer::singleShot(0, this, [this] { AccessibleNotify::Focused(this); });
}

void TFormVexlet::Tell(const QString& news) {
    spoken_.Add(news);
    if (!newsQueued_) {
        newsQueued_ = true;
        QTimer::singleShot(0, this, &TFormVexlet::FlushNews);
    }
}

void TFormVexlet::FlushNews() {
    newsQueued_ = false;
    const QString text = spoken_.Take();
    if (text.isEmpty())
        return;
    news_ = text;
    AccessibleNotify::News(this, news_);
}

void TFormVexlet::TellPosition() {
    readRow_ = 0;
    if (!created_ || !RoundInProgress())
        return;
    spoken_.SetPosition(CursorText());
    Tell(QString()); // the place alone, unless the action told more
}

void TFormVexlet::TellClockChanged(const TLEDClock& clock) {
    const std::array<const TLEDClock*, 4> clocks = {TimeClock.get(), HintsClock.get(),
                                                    ScoreClock.get(), BestClock.get()};
    for (std::size_t i = 0; i < clocks.size(); ++i)
        if (clocks[i] == &clock)
            AccessibleNotify::SceneItemChanged(this, TimeItem + static_cast<int>(i));
}

void TFormVexlet::TellPlaquesChanged() {
    AccessibleNotify::SceneItemChanged(this, PlayerItem);
    AccessibleNotify::SceneItemChanged(this, RecordItem);
}

void TFormVexlet::TellTimedItemsShown(bool shown) {
    for (const int item : {RecordItem, TimeItem, ScoreItem, BestItem})
        AccessibleNotify::SceneItemShown(this, item, shown);
}

void TFormVexlet::TellMove(int column, const Puzzle::ChooseOutcome& outcome, bool newRecord) {
    const int answer = puzzle_.AnswerRow();
    if (outcome.RepaintRow >= 1 && outcome.RepaintRow <= puzzle_.RowCount())
        AccessibleNotify::CellChanged(this, outcome.RepaintRow, column);
    AccessibleNotify::CellChanged(this, answer, column);
    const char letter = puzzle_.Row(answer).at(column - 1);
    if (outcome.HintSpent)
        Tell(SpokenGame::Hint(letter, column, puzzle_.HintsLeft()));
    else if (!outcome.Solved)
        Tell(SpokenGame::Placed(letter));
    if (outcome.Solved) {
        roundRecord_ = roundRecord_ || newRecord;
        spoken_.Add(
            SpokenGame::Solved(puzzle_.Phrase(), outcome.Points, score_, timeLimit_ > 0, newRecord),
            true);
    }
}

void TFormVexlet::TellNoMove(int column, bool useHint) {
    if (puzzle_.IsSolved())
        return;
    if (useHint && puzzle_.HintsLeft() <= 0)
        TellNoHint();
    else if (column >= 1 && column <= puzzle_.ColumnCount() && puzzle_.IsLetterColumn(column))
        Tell(SpokenGame::Locked(column));
}

void TFormVexlet::TellKeyFound(char letter, int row) {
    const char lower = static_cast<char>(letter - 'A' + 'a');
    if (row == 0)
        Tell(SpokenGame::NotHere(lower));
    else if (row == puzzle_.AnswerRow() && !puzzle_.IsSolved())
        Tell(SpokenGame::AlreadyThere(puzzle_.Row(row).at(puzzle_.CurrentColumn() - 1)));
}

void TFormVexlet::TellNoHint() {
    if (RoundInProgress() && !puzzle_.IsSolved())
        Tell(SpokenGame::NoHintsLeft());
}

void TFormVexlet::TellNewPhrase() {
    if (!RoundInProgress())
        return;
    Tell(SpokenGame::NewPhrase(puzzle_.Phrase()));
    TellPosition();
}

void TFormVexlet::TellRoundStarts() {
    secondsLeftTold_ = timeAllowed_;
    roundRecord_ = false;
}

void TFormVexlet::TellSecondsLeft(int secondsLeft) {
    const QString warning = SpokenGame::TimeWarning(secondsLeftTold_, secondsLeft);
    secondsLeftTold_ = secondsLeft;
    if (!warning.isEmpty())
        Tell(warning);
}

void TFormVexlet::TellRoundOver(bool timeUp) {
    spoken_.Add(
        SpokenGame::RoundOver(timeUp, puzzle_.Phrase(), score_, timeLimit_ > 0, roundRecord_),
        true);
    Tell(QString());
}
