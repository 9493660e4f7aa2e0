// What the main window draws over its tiled background: title, plaques, clock groups, cells.
// Showing something "at once" schedules exactly its rectangle; the next paint draws it.
#include "FormVexlet.h"

#include "BoardPainting.h"
#include "CellPainting.h"
#include "Clock.h"
#include "KelButton.h"
#include "KelException.h"
#include "PictureLibraryChoice.h"
#include "RV8Font.h"
#include "RV8Lib.h"
#include "RV8PainterDevice.h"
#include "RV8Tile.h"
#include "RV8UpdateDevice.h"
#include "platform/CodePage.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

constexpr std::array<const char*, 4> LabelNames = {"time_tx", "hints_tx", "score_tx", "best_tx"};

QRect ToQRect(const TRect& r) {
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

} // namespace

QRect TFormVexlet::ImageRect(TImageNode* node, const QPoint& at) const {
    if (!node)
        return {};
    std::uint16_t w = 0;
    std::uint16_t h = 0;
    TRV8Library::GetImageSize(node, w, h);
    // Library pixels per logical one.
    const bool fitted = node == TitleImage || std::find(labelImages_.begin(), labelImages_.end(),
                                                        node) != labelImages_.end();
    const int scale = fitted ? pictures_.Scale : 1;
    return QRect(at, QSize(w / scale, h / scale));
}

void TFormVexlet::DropLabelImages() {
    for (TImageNode*& label : labelImages_) {
        if (label && pictures_.Library)
            pictures_.Library->ReleaseImage(label);
        label = nullptr;
    }
}

void TFormVexlet::ReleaseTitle() {
    if (TitleImage && pictures_.Library) {
        if (TitleData)
            pictures_.Library->ReleaseImageData(TitleImage);
        pictures_.Library->ReleaseImage(TitleImage);
    }
    TitleImage = nullptr;
    TitleData = nullptr;
}

void TFormVexlet::FitPicturesToScreen() {
    if (!pictureLibraries_ || !created_)
        return;
    pictureScale_ = PictureLibraryChoice::ScaleFor(devicePixelRatioF());
    const PictureLibraryChoice::Choice choice = pictureLibraries_->For(devicePixelRatioF());
    if (choice.Library == pictures_.Library && choice.Scale == pictures_.Scale)
        return;
    TRV8Library& library = *choice.Library;
    TImageNode* title = nullptr;
    std::array<std::unique_ptr<TLEDClock>*, 4> clocks = {&TimeClock, &HintsClock, &ScoreClock,
                                                         &BestClock};
    std::array<std::unique_ptr<TLEDClock>, 4> fresh;
    try {
        // Everything from the new library first: on failure the old pictures stay.
        title = library.AcquireImage("title");
        TRV8ImageData* titleData = library.AcquireImageData(title);
        if (!titleData)
            throw KelException("FitPicturesToScreen: image surface unavailable");
        RV8UpdateDevice device(*BG, choice.Scale);
        for (std::size_t i = 0; i < clocks.size(); ++i) {
            const TLEDClock& old = **clocks[i];
            fresh[i] = std::make_unique<TLEDClock>(library, old.Kind, TPoint{old.X, old.Y},
                                                   choice.Scale);
            fresh[i]->Visible = old.Visible;
            fresh[i]->SetValue(device, static_cast<std::uint16_t>(old.Value()));
        }
        ReleaseTitle();
        DropLabelImages(); // composed again over the new tiles at the next paint
        TitleImage = title;
        TitleData = titleData;
        for (std::size_t i = 0; i < clocks.size(); ++i)
            *clocks[i] = std::move(fresh[i]);
        pictures_ = choice;
    } catch (const std::exception&) {
        if (title) {
            library.ReleaseImageData(title);
            library.ReleaseImage(title);
        }
        return;
    }
    for (TKelButton* button :
         {cmdStartRound, cmdSkipPhrase, cmdExitRound, cmdUseHint, cmdOptions, cmdHelp})
        button->SetLibrary(choice.Library, choice.Scale); // keeps its logical size
    BG->SetLibrary(choice.Library, choice.Scale);
    BG->update();
}

void TFormVexlet::PaintBoardAndPanels(QPainter& canvas, RV8Device& dc, const TRect& clip) {
    if (!ImageLibrary || !created_)
        return;
    // Every change of scale (another screen, the desktop's new setting) repaints the whole
    // window: the pictures take the library that fits once this paint is done.
    if (PictureLibraryChoice::ScaleFor(devicePixelRatioF()) != pictureScale_)
        QMetaObject::invokeMethod(this, &TFormVexlet::FitPicturesToScreen, Qt::QueuedConnection);
    const QRect clipRect = ToQRect(clip);
    try {
        RV8PaletteSelection palette(dc, ImageLibrary->GetHPal());
        // A picture from a library painted at scale times the size is shown in its pixels.
        auto showFrom = [&](TRV8Library& library, int scale, TImageNode* node, const QPoint& at) {
            if (!node || !ImageRect(node, at).intersects(clipRect))
                return;
            canvas.save();
            canvas.scale(1.0 / scale, 1.0 / scale);
            library.DisplayImage(dc, {at.x() * scale, at.y() * scale}, node);
            canvas.restore();
        };
        auto show = [&](TImageNode* node, const QPoint& at) {
            showFrom(*ImageLibrary, 1, node, at);
        };
        showFrom(*pictures_.Library, pictures_.Scale, TitleImage, layout_.TitlePos);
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
            const QPoint phase = grid.BlockPoint(labelPos[i]);
            if (labelImages_[i] && labelPhases_[i] == phase)
                continue;
            if (labelImages_[i])
                pictures_.Library->ReleaseImage(std::exchange(labelImages_[i], nullptr));
            try {
                const int k = pictures_.Scale;
                labelImages_[i] = ComposeLabelImage(*pictures_.Library, *BG, LabelNames[i],
                                                    {phase.x() * k, phase.y() * k});
                labelPhases_[i] = phase;
            } catch (const std::exception&) {
                // The label stays missing; the next paint tries again.
            }
        }
        for (std::size_t i = 0; i < clocks.size(); ++i) {
            TLEDClock* clock = clocks[i];
            if (!clock || !clock->Visible)
                continue;
            const QRect group(QPoint(labelPos[i].x(), clock->Y),
                              QPoint(clock->X + clock->Width - 1, clock->Y + clock->Height - 1));
            if (!group.intersects(clipRect))
                continue;
            showFrom(*pictures_.Library, pictures_.Scale, labelImages_[i], labelPos[i]);
            canvas.save();
            canvas.scale(1.0 / clock->Scale(), 1.0 / clock->Scale());
            clock->Repaint(dc);
            canvas.restore();
        }
    } catch (const std::exception&) {
        // A paint must not throw; the cells below are still drawn.
    }

    const QRect board = layout_.BoardRect.intersected(clipRect);
    if (board.isEmpty())
        return;
    for (int c = 1; c <= puzzle_.ColumnCount(); ++c)
        for (int r = 1; r <= puzzle_.RowCount(); ++r) {
            const QRect cell = layout_.CellRect(r, c);
            if (!cell.intersects(board))
                continue;
            const QByteArray& phrase = puzzle_.Phrase();
            CellState state;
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
    const QRect area = layout_.BoardRect.intersected(rect);
    if (!area.isEmpty())
        BG->update(area);
}

void TFormVexlet::PaintCell(const QRect& rect, int row, int column) {
    const QRect cell = layout_.CellRect(row, column);
    if (cell.intersects(rect))
        BG->update(cell);
}

void TFormVexlet::UpdatePlaques() {
    if (!PlaqueFont || !PlaqueFontAlt || !PlayerPlaqueWorkData || !RecordPlaqueWorkData)
        return;
    std::optional<QString> holder;
    if (RecordTable::HasRecord(puzzle_.Level(), timeLimit_))
        holder = records_.Holder(puzzle_.Level(), timeLimit_);
    const PlaqueSurfaces surfaces{*PlayerPlaqueData, *RecordPlaqueData, *PlayerPlaqueWorkData,
                                  *RecordPlaqueWorkData};
    if (::UpdatePlaques(surfaces, *PlaqueFont, *PlaqueFontAlt, records_.PlayerInitials(), holder))
        BG->update(ImageRect(RecordPlaque, layout_.RecordPlaquePos));
    BG->update(ImageRect(PlayerPlaque, layout_.PlayerPlaquePos));
    TellPlaquesChanged();
}

void TFormVexlet::ShowOnClock(TLEDClock& clock, int value) {
    if (!ImageLibrary)
        return;
    RV8UpdateDevice device(*BG, clock.Scale());
    RV8PaletteSelection palette(device, ImageLibrary->GetHPal());
    clock.SetValue(device, static_cast<std::uint16_t>(value));
    TellClockChanged(clock);
}
