// What the main window draws over its tiled background: title, plaques, clock groups, cells.
// Showing something "at once" schedules exactly its rectangle; the next paint draws it.
#include "FormVexlet.h"

#include "BoardPainting.h"
#include "CellPainting.h"
#include "Clock.h"
#include "KelButton.h"
#include "PictureLibraryChoice.h"
#include "RV8Font.h"
#include "RV8Lib.h"
#include "RV8PainterDevice.h"
#include "RV8Tile.h"
#include "RV8UpdateDevice.h"
#include "platform/CodePage.h"

#include <QPainter>

#include <utility>

namespace {

// The order is Time, Hints, Score, Best. Index i pairs LabelNames[i] with the i-th label position
// and the i-th clock in PaintBoardAndPanels and TakePictures.
constexpr std::array<const char*, 4> LabelNames = {"time_tx", "hints_tx", "score_tx", "best_tx"};

QRect ToQRect(const TRect& r) {
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// Draws in a library's own pixels; at 1x, the common case, the painter is left alone.
template <typename Draw> void InLibraryPixels(QPainter& canvas, int scale, Draw draw) {
    if (scale == 1) {
        draw();
        return;
    }
    canvas.save();
    // A 1/scale factor lets the drawing use library pixels. At scale 2, library point (100,40)
    // lands on logical (50,20). The painter is saved and restored around it, so the scale does not
    // leak into later drawing.
    canvas.scale(1.0 / scale, 1.0 / scale);
    draw();
    canvas.restore();
}

} // namespace

QRect TFormVexlet::ImageRect(TImageNode* node, const QPoint& at) const {
    if (!node)
        return {};
    std::uint16_t w = 0;
    std::uint16_t h = 0;
    TRV8Library::GetImageSize(node, w, h);
    // Integer division gives the logical size. A 64x32 image at scale 2 covers 32x16 logical
    // pixels from at, and an odd size loses its last pixel.
    const int scale = pictures_.Scale; // library pixels per logical one
    return QRect(at, QSize(w / scale, h / scale));
}

void TFormVexlet::DropLabelImages() {
    // The slot is nulled even when there is no library to release into, so a later paint composes
    // the label again.
    for (TImageNode*& label : labelImages_) {
        if (label && pictures_.Library)
            pictures_.Library->ReleaseImage(label);
        label = nullptr;
    }
}

void TFormVexlet::ReleaseTitle() {
    if (TitleImage && pictures_.Library) {
        // The image data is released before the image it belongs to, and only if the title has
        // data.
        if (TitleData)
            pictures_.Library->ReleaseImageData(TitleImage);
        pictures_.Library->ReleaseImage(TitleImage);
    }
    TitleImage = nullptr;
    TitleData = nullptr;
}

void TFormVexlet::TakePictures(const PictureLibraryChoice::Choice& choice) {
    // What the clocks show and where, to carry over to the new ones.
    struct ClockState {
        std::uint8_t Kind;
        TPoint At;
        bool Visible;
        unsigned Value;
    };
    const std::array<std::unique_ptr<TLEDClock>*, 4> clocks = {&TimeClock, &HintsClock, &ScoreClock,
                                                               &BestClock};
    // These defaults serve a clock that does not exist yet: kinds 0, 1, 2, 2, visible, at the
    // origin, showing 0.
    std::array<ClockState, 4> states = {ClockState{0, {0, 0}, true, 0},
                                        {1, {0, 0}, true, 0},
                                        {2, {0, 0}, true, 0},
                                        {2, {0, 0}, true, 0}};
    // The current clocks' state is captured before the library changes, because the new clocks are
    // built from the new library.
    for (std::size_t i = 0; i < clocks.size(); ++i)
        if (const TLEDClock* clock = clocks[i]->get())
            states[i] = {clock->Kind, {clock->X, clock->Y}, clock->Visible, clock->Value()};
    ReleasePictures();
    // The fonts are built from the library's pictures, so they go before the swap and are made
    // again after AcquirePictures.
    PlaqueFont.reset();
    PlaqueFontAlt.reset();
    pictures_ = choice;
    AcquirePictures();
    PlaqueFont = std::make_unique<TRV8Font>(choice.Library, "07ma16be", choice.Scale);
    PlaqueFontAlt = std::make_unique<TRV8Font>(choice.Library, "07ma16bh", choice.Scale);
    // The carried values are drawn through a device over the background at the new scale.
    RV8UpdateDevice device(*BG, choice.Scale);
    for (std::size_t i = 0; i < clocks.size(); ++i) {
        auto clock = std::make_unique<TLEDClock>(*choice.Library, states[i].Kind, states[i].At,
                                                 choice.Scale);
        clock->Visible = states[i].Visible;
        clock->SetValue(device, static_cast<std::uint16_t>(states[i].Value));
        *clocks[i] = std::move(clock);
    }
}

void TFormVexlet::FitPicturesToScreen() {
    if (!pictureLibraries_ || !created_)
        return;
    // The scale is recorded before any early return, so PaintBoardAndPanels stops queueing calls
    // for this scale even when the library stays the same or both attempts fail.
    pictureScale_ = PictureLibraryChoice::ScaleFor(devicePixelRatioF());
    const PictureLibraryChoice::Choice choice = pictureLibraries_->For(devicePixelRatioF());
    if (choice.Library == pictures_.Library && choice.Scale == pictures_.Scale)
        return;
    const PictureLibraryChoice::Choice old = pictures_;
    try {
        TakePictures(choice);
    } catch (const std::exception&) {
        // The new library lacks a picture: the one that served so far serves on.
        try {
            // If the new library fails partway through, the old choice is taken again in full.
            TakePictures(old);
        } catch (const std::exception&) {
            return;
        }
    }
    for (TKelButton* button :
         {cmdStartRound, cmdSkipPhrase, cmdExitRound, cmdUseHint, cmdOptions, cmdHelp})
        button->SetLibrary(pictures_.Library, pictures_.Scale); // keeps its logical size
    BG->SetLibrary(pictures_.Library, pictures_.Scale);
    ComposePlaques(); // the same text: nothing to tell

    // The whole background is scheduled, since every picture may have changed size or pixels.
    BG->update();
}

void TFormVexlet::PaintBoardAndPanels(QPainter& canvas, RV8Device& dc, const TRect& clip) {
    if (!pictures_.Library || !created_)
        return;
    // Every change of scale (another screen, the desktop's new setting) repaints the whole
    // window: the pictures take the library that fits once this paint is done.
    if (PictureLibraryChoice::ScaleFor(devicePixelRatioF()) != pictureScale_)
        QMetaObject::invokeMethod(this, &TFormVexlet::FitPicturesToScreen, Qt::QueuedConnection);
    const QRect clipRect = ToQRect(clip);
    try {
        RV8PaletteSelection palette(dc, pictures_.Library->GetHPal());
        // Pictures are shown in their library's pixels, scale to a logical pixel.
        const int scale = pictures_.Scale;
        auto show = [&](TImageNode* node, const QPoint& at) {
            if (!node || !ImageRect(node, at).intersects(clipRect))
                return;
            InLibraryPixels(canvas, scale, [&] {
                // The position is multiplied by scale to match InLibraryPixels' 1/scale: logical
                // (10,5) at scale 2 becomes library (20,10), which is drawn at logical (10,5).
                pictures_.Library->DisplayImage(dc, {at.x() * scale, at.y() * scale}, node);
            });
        };
        show(TitleImage, layout_.TitlePos);
        show(PlayerPlaqueWork, layout_.PlayerPlaquePos);
        if (TimeClock && TimeClock->Visible)
            show(RecordPlaqueWork, layout_.RecordPlaquePos);

        const std::array<QPoint, 4> labelPos = {layout_.TimeLabelPos, layout_.HintsLabelPos,
                                                layout_.ScoreLabelPos, layout_.BestLabelPos};
        const std::array<TLEDClock*, 4> clocks = {TimeClock.get(), HintsClock.get(),
                                                  ScoreClock.get(), BestClock.get()};
        // Labels are composed over the tiles as they lie under them on this paint's picture
        // grid (which a fractional scale factor shifts).
        const PictureGrid grid(canvas);
        for (std::size_t i = 0; i < labelImages_.size(); ++i) {
            // A cached label is kept while its grid phase is unchanged. A missing label, or one
            // whose phase moved, is composed again.
            const QPoint phase = grid.BlockPoint(labelPos[i]);
            if (labelImages_[i] && labelPhases_[i] == phase)
                continue;
            if (labelImages_[i])
                pictures_.Library->ReleaseImage(std::exchange(labelImages_[i], nullptr));
            try {
                labelImages_[i] = ComposeLabelImage(*pictures_.Library, *BG, LabelNames[i],
                                                    {phase.x() * scale, phase.y() * scale});
                labelPhases_[i] = phase;
            } catch (const std::exception&) {
                // The label stays missing; the next paint tries again.
            }
        }
        for (std::size_t i = 0; i < clocks.size(); ++i) {
            TLEDClock* clock = clocks[i];
            if (!clock || !clock->Visible)
                continue;
            // The group runs from the label's left edge to the clock's right edge, and from the
            // clock's top to its bottom. The corners are inclusive, hence the -1 on each.
            const QRect group(QPoint(labelPos[i].x(), clock->Y),
                              QPoint(clock->X + clock->Width - 1, clock->Y + clock->Height - 1));
            if (!group.intersects(clipRect))
                continue;
            show(labelImages_[i], labelPos[i]);
            // Each clock draws at its own scale, which may differ from the library's.
            InLibraryPixels(canvas, clock->Scale(), [&] { clock->Repaint(dc); });
        }
    } catch (const std::exception&) {
        // A paint must not throw; the cells below are still drawn.
    }

    // This runs outside the try, so the cells are drawn even when the pictures failed.
    const QRect board = layout_.BoardRect.intersected(clipRect);
    if (board.isEmpty())
        return;
    // Rows and columns are 1-based, while the phrase and row strings are indexed from 0, hence c -
    // 1.
    for (int c = 1; c <= puzzle_.ColumnCount(); ++c)
        for (int r = 1; r <= puzzle_.RowCount(); ++r) {
            const QRect cell = layout_.CellRect(r, c);
            if (!cell.intersects(board))
                continue;
            const QByteArray& phrase = puzzle_.Phrase();
            CellState state;
            // CellFillColour uses whether Start is enabled; that is how the solution shows once a
            // round ends.
            state.StartEnabled = cmdStartRound->Enabled();
            state.IsAnswerRow = r == puzzle_.AnswerRow();
            state.Letter = puzzle_.Row(r).at(c - 1);
            state.PhraseLetter = phrase.at(c - 1);
            state.AnswerRowLetter = puzzle_.Row(puzzle_.AnswerRow()).at(c - 1);
            state.ColumnMark = puzzle_.ColumnMarks().at(c - 1);
            PaintCellOn(
                canvas, cell, CellFillColour(state),
                QString(QChar(CodePage::ToUnicode(static_cast<unsigned char>(state.Letter)))),
                font(), palette().color(QPalette::WindowText));
        }
}

void TFormVexlet::PaintAllCells(const QRect& rect) {
    // Only the part of rect that lies on the board is scheduled; nothing is scheduled if they do
    // not meet.
    const QRect area = layout_.BoardRect.intersected(rect);
    if (!area.isEmpty())
        BG->update(area);
}

void TFormVexlet::PaintCell(const QRect& rect, int row, int column) {
    const QRect cell = layout_.CellRect(row, column);
    if (cell.intersects(rect))
        BG->update(cell);
}

bool TFormVexlet::ComposePlaques() {
    // Without both fonts and both working surfaces nothing is composed, and the false result keeps
    // UpdatePlaques from announcing anything.
    if (!PlaqueFont || !PlaqueFontAlt || !PlayerPlaqueWorkData || !RecordPlaqueWorkData)
        return false;
    std::optional<QString> holder;
    // A holder name is passed only when the level and time limit have a record; otherwise it stays
    // empty.
    if (RecordTable::HasRecord(puzzle_.Level(), timeLimit_))
        holder = records_.Holder(puzzle_.Level(), timeLimit_);
    const PlaqueSurfaces surfaces{*PlayerPlaqueData, *RecordPlaqueData, *PlayerPlaqueWorkData,
                                  *RecordPlaqueWorkData};
    // The record plaque is scheduled only when UpdatePlaques reports a change. The player plaque
    // is scheduled every time.
    if (::UpdatePlaques(surfaces, *PlaqueFont, *PlaqueFontAlt, records_.PlayerInitials(), holder))
        BG->update(ImageRect(RecordPlaque, layout_.RecordPlaquePos));
    BG->update(ImageRect(PlayerPlaque, layout_.PlayerPlaquePos));
    return true;
}

void TFormVexlet::UpdatePlaques() {
    if (ComposePlaques())
        TellPlaquesChanged();
}

void TFormVexlet::ShowOnClock(TLEDClock& clock, int value) {
    if (!pictures_.Library)
        return;
    // The palette is selected on the device before SetValue draws, and the device works at the
    // clock's own scale.
    RV8UpdateDevice device(*BG, clock.Scale());
    RV8PaletteSelection palette(device, pictures_.Library->GetHPal());
    clock.SetValue(device, static_cast<std::uint16_t>(value));
    TellClockChanged(clock);
}
