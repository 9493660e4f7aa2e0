// What the main window tells a screen reader: its painted plaques and clocks, the board, the
// controls worth meeting, and news of what just happened.
#include "FormVexlet.h"

#include "AccessibleNotify.h"
#include "Clock.h"
#include "KelButton.h"
#include "platform/CodePage.h"

#include <QLabel>

namespace {

// Scene items, in reading order.
enum SceneIndex { TitleItem, PlayerItem, RecordItem, TimeItem, HintsItem, ScoreItem, BestItem };
constexpr int SceneItems = BestItem + 1;

QString ReadableLetters(const QByteArray& text) {
    QString readable;
    for (const char c : text)
        readable.append(QChar(CodePage::ToUnicode(static_cast<unsigned char>(c))));
    return readable;
}

} // namespace

int TFormVexlet::SceneItemCount() const {
    return created_ ? SceneItems : 0;
}

AccessibleSceneSource::Item TFormVexlet::SceneItem(int index) const {
    Item item;
    auto clockItem = [&](const char* label, const TLEDClock* clock, const QPoint& labelPos) {
        if (!clock)
            return;
        item.Name = QString::fromLatin1(label) + QLatin1Char(' ') + clock->ValueText();
        item.Rect =
            QRect(labelPos, QPoint(clock->X + clock->Width - 1, clock->Y + clock->Height - 1));
        item.Visible = clock->Visible;
    };
    switch (index) {
    case TitleItem:
        item.Name = QStringLiteral("About Vexlet");
        item.Rect = ImageRect(TitleImage, layout_.TitlePos);
        item.Activatable = true;
        break;
    case PlayerItem: {
        const QString& initials = records_.PlayerInitials();
        item.Name = initials.isEmpty() ? QStringLiteral("Player, no initials")
                                       : QStringLiteral("Player ") + initials;
        item.Rect = ImageRect(PlayerPlaque, layout_.PlayerPlaquePos);
        item.Activatable = true;
        break;
    }
    case RecordItem: {
        const bool shown = RecordTable::HasRecord(puzzle_.Level(), timeLimit_);
        item.Name = QStringLiteral("Record holder ") +
                    (shown ? records_.Holder(puzzle_.Level(), timeLimit_) : QStringLiteral("none"));
        item.Rect = ImageRect(RecordPlaque, layout_.RecordPlaquePos);
        item.Visible = TimeClock && TimeClock->Visible;
        item.Activatable = timeLimit_ > 0;
        break;
    }
    case TimeItem:
        clockItem("Time", TimeClock.get(), layout_.TimeLabelPos);
        break;
    case HintsItem:
        clockItem("Hints", HintsClock.get(), layout_.HintsLabelPos);
        break;
    case ScoreItem:
        clockItem("Score", ScoreClock.get(), layout_.ScoreLabelPos);
        break;
    case BestItem:
        clockItem("Best", BestClock.get(), layout_.BestLabelPos);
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

void TFormVexlet::Tell(const QString& news) {
    news_ = news;
    AccessibleNotify::News(this, news_);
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

void TFormVexlet::TellMove(int column, const Puzzle::ChooseOutcome& outcome) {
    const int answer = puzzle_.AnswerRow();
    if (outcome.RepaintRow >= 1 && outcome.RepaintRow <= puzzle_.RowCount())
        AccessibleNotify::CellChanged(this, outcome.RepaintRow, column);
    AccessibleNotify::CellChanged(this, answer, column);
    if (outcome.Solved) {
        Tell(QStringLiteral("Solved: %1. %2 points.")
                 .arg(ReadableLetters(puzzle_.Phrase()))
                 .arg(outcome.Points));
        return;
    }
    Tell(QStringLiteral("%1%2 in column %3")
             .arg(outcome.HintSpent ? QStringLiteral("Hint: ") : QString(),
                  QString(BoardLetter(answer, column)))
             .arg(column));
}

void TFormVexlet::TellRoundOver(bool timeUp) {
    const QString phrase = ReadableLetters(puzzle_.Phrase());
    Tell((timeUp ? QStringLiteral("Time is up. ") : QStringLiteral("Round over. ")) +
         QStringLiteral("The phrase was: %1. Score %2.").arg(phrase).arg(score_));
}
