#pragma once

#include "AccessibleSceneSource.h"
#include "BoardLayout.h"
#include "FixedWindowSize.h"
#include "GameServices.h"
#include "PictureLibraryChoice.h"
#include "Puzzle.h"
#include "RecordTable.h"
#include "RoundClock.h"
#include "SpokenNews.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class AfterFirstPaint;
class CapsLockWatch;
class IniFile;
struct OptionsValues;
class PhraseBookCatalogue;
class PhraseLoader;
class QFrame;
class QLabel;
class QPainter;
class QTimer;
class RV8Device;
class TImageNode;
class TKelButton;
class TLEDClock;
class TRV8Font;
class TRV8ImageData;
class TRV8Library;
class TTileBG;
struct TRect;

// The game's main window: it owns the game state, the image library and the pictures drawn
// from it, and wires the rules to the widgets, events and painting. Its methods are spread over
// files by concern: creation and destruction, layout, painting, round flow and input.
//
// The round state is read from the buttons: a round is in progress exactly while cmdExitRound
// is enabled, and the game is idle with phrases available exactly while cmdStartRound is.
class TFormVexlet : public QWidget, public AccessibleSceneSource {
    Q_OBJECT
public:
    static const QString VersionText; // "3.7.5.0 (20110705)"
    static const QString StartupErrorPrefix;

    // Runs FormCreate. When it fails the message has been shown and StartupFailed() is true:
    // the window must not be shown, and nothing will be written when it goes.
    explicit TFormVexlet(GameServices services, QWidget* parent = nullptr);
    ~TFormVexlet() override;

    bool StartupFailed() const { return startupFailed_; }

    // Writes the record table, "Level", "Time Limit" and "Maximized" as one replacement of the
    // settings file; also called when the session asks the game to save before it ends.
    // A failure is told to the player once a run, naming the file and the reason. Returns
    // whether everything was written.
    bool SaveState();

    // Game state, for the program and for tests.
    bool RoundInProgress() const;
    const Puzzle& Game() const { return puzzle_; }
    const RecordTable& Records() const { return records_; }
    int Level() const { return puzzle_.Level(); }
    int TimeLimit() const { return timeLimit_; }
    int TimeAllowed() const { return timeAllowed_; }
    int Score() const { return score_; }
    bool ClockPaused() const { return roundClock_.Paused(); }
    const QString& FontName() const { return fontName_; }
    int FontSize() const { return fontSize_; }
    bool FontBold() const { return fontBold_; }
    const BoardLayout& Layout() const { return layout_; }
    // Library pixels per logical pixel of the pictures shown now (title, clocks, buttons).
    int PictureScale() const { return pictures_.Scale; }
    QString CaptionText() const { return windowTitle(); }

    // The published controls.
    TTileBG* BG = nullptr;
    QFrame* Frame = nullptr;
    QLabel* imgCursor = nullptr;
    TKelButton* cmdStartRound = nullptr;
    TKelButton* cmdSkipPhrase = nullptr;
    TKelButton* cmdExitRound = nullptr;
    TKelButton* cmdUseHint = nullptr;
    TKelButton* cmdOptions = nullptr;
    TKelButton* cmdHelp = nullptr;
    QLabel* lblVersion = nullptr;
    QTimer* tmrGame = nullptr;

    // Button handlers (also reached from the keyboard).
    void StartButtonClick();
    void SkipButtonClick();
    void ExitButtonClick();
    void UseHintButtonClick();
    void OptionsButtonClick();
    void HelpButtonClick();
    void tmrGameTimer();

    // Input handlers, with Qt's key and button values.
    void FormKeyDown(int key, Qt::KeyboardModifiers shift);
    void FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void FormMouseMove(Qt::KeyboardModifiers shift, int x, int y);

    void EnableRoundControls(bool inRound);
    // placeAnew: centre the window by the layout's rules even when its size already matches.
    void LayoutWindow(bool placeAnew = false);
    void PlaceCursor();
    // Tells the puzzle the longest phrase readable on the current screen with the board font.
    void UpdatePhraseBound();
    void UpdateVersionLabel();
    void UpdatePlaques();
    void PaintAllCells(const QRect& rect);
    void PaintCell(const QRect& rect, int row, int column);

    // What a screen reader learns of the painted scene and the board.
    int SceneItemCount() const override;
    Item SceneItem(int index) const override;
    void ActivateSceneItem(int index) override;
    QList<QWidget*> AccessibleControls() const override;
    int BoardRows() const override;
    int BoardColumns() const override;
    QChar BoardLetter(int row, int column) const override;
    int BoardAnswerRow() const override;
    int BoardCurrentColumn() const override;
    QRect BoardCellRect(int row, int column) const override;
    QString NewsText() const override;
    QString CursorText() const override;

signals:
    // The player closed the main window: the game ends, whatever other window is open.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Creation and destruction.
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void CreateControls();
    void DescribeControls();
    TKelButton* MakeButton(const char* objectName, const char* imageName, bool enabled,
                           void (TFormVexlet::*handler)());
    void LoadCursors();
    void AcquirePictures();
    void ReleasePictures();
    void ReadSettings();
    void OpenHelpFile();
    void ApplyMaximizedConstraints();
    void FixClientSize(const QSize& client);
    void FormResize();
    void AwaitRestoredSize();
    void PlaceOnceFramed();

    // Applies the change flags of the Options dialog.
    void ApplyOptions(int flags, const OptionsValues& values);

    // Round flow.
    void SetLevel(int level);
    void NextPhrase();
    void AfterPuzzleBuilt();
    void SetHintsLeft(int hints);
    void SetScore(int score);
    void ApplyTimeLimit();
    void ShowRecord();
    void CheckRecord();
    void ShowOnClock(TLEDClock& clock, int value);
    void AskPlayerInitials();
    void OfferClearRecord();
    void PlayTimeoutSound();

    // Input.
    void ChooseLetter(int column, int row, bool useHint);
    void AdvanceColumn();
    void RetreatColumn();
    void SetCurrentColumn(int column);
    int ClampToBoard(int windowX) const;
    void CursorDrag(int windowX);
    int HintsClockTop() const;

    // Painting.
    void PaintBoardAndPanels(QPainter& canvas, RV8Device& dc, const TRect& clip);
    // Gives the pictures the library that fits the screen the window is on now.
    void FitPicturesToScreen();
    // Takes title, plaques, fonts and clocks from choice; on failure part of them may be gone.
    void TakePictures(const PictureLibraryChoice::Choice& choice);
    // Composes the plaques' text on their pictures; false when they are missing.
    bool ComposePlaques();
    void ReleaseTitle();
    void DropLabelImages();
    QRect ImageRect(TImageNode* node, const QPoint& at) const;
    void Report(const QString& line) const;
    void TellSaveFailed(const QString& fileName, const QString& reason);

    // Screen reader news and notices.
    void Tell(const QString& news);
    void TellClockChanged(const TLEDClock& clock);
    void TellPlaquesChanged();
    void TellTimedItemsShown(bool shown);
    void TellMove(int column, const Puzzle::ChooseOutcome& outcome, bool newRecord);
    void TellNoMove(int column, bool useHint);
    void TellKeyFound(char letter, int row);
    void TellNoHint();
    void TellPosition();
    void TellNewPhrase();
    void TellRoundStarts();
    void TellSecondsLeft(int secondsLeft);
    void TellRoundOver(bool timeUp);
    void FlushNews();
    // Keys that only tell (the column's letters, the answer row, time, hints, score, where the
    // cursor is) and the key for the player's initials; true when the key was one of them.
    bool TellOnKey(int key, Qt::KeyboardModifiers shift);

    GameServices services_;

    // The library outlives everything that draws from it (declared first, destroyed last).
    std::unique_ptr<TRV8Library> ImageLibrary;
    std::unique_ptr<PictureLibraryChoice> pictureLibraries_;
    int pictureScale_ = 1; // the library scale the screen asked for last
    // The library every picture draws from now, and its scale.
    PictureLibraryChoice::Choice pictures_;
    std::unique_ptr<IniFile> SettingsFile;
    std::unique_ptr<PhraseBookCatalogue> BookCatalogue;
    std::unique_ptr<PhraseLoader> phraseLoader_;

    std::unique_ptr<TLEDClock> TimeClock;
    std::unique_ptr<TLEDClock> HintsClock;
    std::unique_ptr<TLEDClock> ScoreClock;
    std::unique_ptr<TLEDClock> BestClock;
    std::unique_ptr<TRV8Font> PlaqueFont;
    std::unique_ptr<TRV8Font> PlaqueFontAlt;

    TImageNode* TitleImage = nullptr;
    TImageNode* PlayerPlaque = nullptr;
    TImageNode* RecordPlaque = nullptr;
    TImageNode* PlayerPlaqueWork = nullptr;
    TImageNode* RecordPlaqueWork = nullptr;
    TRV8ImageData* TitleData = nullptr;
    TRV8ImageData* PlayerPlaqueData = nullptr;
    TRV8ImageData* RecordPlaqueData = nullptr;
    TRV8ImageData* PlayerPlaqueWorkData = nullptr;
    TRV8ImageData* RecordPlaqueWorkData = nullptr;
    // Composed label images, in the order time, hints, score, best.
    std::array<TImageNode*, 4> labelImages_{};
    std::array<QPoint, 4> labelPhases_{}; // where each was composed over the tiles

    Puzzle puzzle_;
    RecordTable records_;
    RoundClock roundClock_;
    BoardLayout layout_;

    int timeLimit_ = 0;
    int timeAllowed_ = 0;
    int score_ = 0;
    QString news_;      // the last news told to a screen reader
    SpokenNews spoken_; // what the current action tells, spoken once it is done
    bool newsQueued_ = false;
    int secondsLeftTold_ = 0;  // the clock's last second, for the time warnings
    bool roundRecord_ = false; // a record fell during this round
    int readRow_ = 0;          // the row last read aloud in the current column, 0 for none
    QString fontName_;
    int fontSize_ = 14;
    bool fontBold_ = true;
    bool CursorDragging = false;
    bool HelpOpened = false;
    bool startupFailed_ = false;
    bool saveFailureTold_ = false; // the player knows that saving fails
    bool created_ = false;
    bool shownOnce_ = false;
    std::unique_ptr<AfterFirstPaint> splashAfterPaint_;
    FixedWindowSize sizeHold_{*this};
    CapsLockWatch* capsLock_ = nullptr; // a child of the window
    Qt::WindowStates rememberedState_ = Qt::WindowMinimized;
    QSize laidOutClientSize_;      // the client size the last layout was made for
    bool restorePending_ = false;  // restored from maximized, the normal size not yet back
    bool placedWithFrame_ = false; // laid out again once the window manager's border was known
};
