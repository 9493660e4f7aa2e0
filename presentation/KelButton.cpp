/*
 * Runs a picture button that draws from a library image. SetImageName acquires the source image,
 * sizes the widget to one frame and creates a work image. Redraw copies the current frame into
 * that work image, and paintEvent shows it scaled to logical pixels. Mouse events and the setters
 * change the state that CurrentFrame reads, then call Redraw. HaveImages falls back to the global
 * library and retries loading, so a button named before any library is set still gets its picture
 * later.
 */
#include "KelButton.h"

#include "KelException.h"
#include "RV8ImageData.h"
#include "RV8Lib.h"
#include "RV8PainterDevice.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

// One reference is shared by every button, and HaveImages adopts it for any button that has no
// library of its own.
RV8LibraryReference TKelButton::globalLibrary_;

TKelButton::TKelButton(QWidget* parent) : QWidget(parent) {
    resize(75, 25);
    setCursor(Qt::PointingHandCursor);
}

TKelButton::~TKelButton() {
    ReleaseImages();
}

void TKelButton::SetGlobalImageLibrary(TRV8Library* library) {
    globalLibrary_.Set(library);
}

void TKelButton::SetLibrary(TRV8Library* library, int scale) {
    // The images belong to the old library, so they are released before it is replaced. The
    // current name is then loaded again from the new library.
    ReleaseImages();
    library_.Set(library);
    scale_ = std::max(1, scale);
    SetImageName(imageName_);
}

void TKelButton::ReleaseImages() {
    // Nothing is released unless the source was acquired. A partly built state after a throw is
    // cleaned up by the catch in SetImageName.
    if (library_ && sourceImage_) {
        library_->ReleaseImage(workImage_);
        library_->ReleaseImage(sourceImage_);
    }
    workImage_ = sourceImage_ = nullptr;
    workSurface_ = sourceSurface_ = nullptr;
}

void TKelButton::SetImageName(std::string_view name) {
    const RV8ImageName wanted = ToImageName(name); // copy first: name may be our own field
    ReleaseImages();
    imageName_ = wanted;
    // Without a library or an image of this name the button stays imageless, and paintEvent shows
    // the fallback.
    if (!library_ || !library_->ImageExists(imageName_))
        return;
    try {
        sourceImage_ = library_->AcquireImage(imageName_);
        sourceSurface_ = library_->AcquireImageData(sourceImage_);
        if (!sourceSurface_)
            throw KelException("TKelButton: image surface unavailable");
        // The work image holds one frame in library pixels; the button covers it in logical
        // ones (a larger library's sizes are whole multiples of the 1x ones).
        const int w = sourceSurface_->Width;
        // For example, a 75×75 image with 3 frames gives a 75×25 frame. At scale 2 a 150×150 image
        // gives 150×50, and the widget is still 75×25.
        const int h = sourceSurface_->Height / frameCount_;
        resize(w / scale_, h / scale_);
        workImage_ = library_->CreateImage(imageName_, static_cast<std::uint16_t>(w),
                                           static_cast<std::uint16_t>(h));
        workSurface_ = library_->AcquireImageData(workImage_);
        if (!workSurface_)
            throw KelException("TKelButton: image surface unavailable");
        Redraw();
    } catch (...) {
        // Partly acquired images are released before rethrowing, so the fields never point at
        // half-built state.
        ReleaseImages();
        throw;
    }
}

bool TKelButton::HaveImages() {
    // This is the first use without a library: the global one is taken at scale 1.
    if (!library_)
        SetLibrary(globalLibrary_, 1);
    if (library_ && !workSurface_)
        SetImageName(imageName_);
    return library_ && workSurface_ && sourceSurface_;
}

void TKelButton::SetEnabled(bool value) {
    // Setting the current value again neither redraws nor touches Qt's enabled state.
    if (value == enabled_)
        return;
    enabled_ = value;
    Redraw();
    setEnabled(value);
}

void TKelButton::SetChecked(bool value) {
    if (value == checked_)
        return;
    checked_ = value;
    Redraw();
}

void TKelButton::SetFrameCount(std::uint8_t value) {
    // Values outside 1 to 3 are ignored, because CurrentFrame knows only three frames.
    if (value == frameCount_ || value < 1 || value > 3)
        return;
    frameCount_ = value;
    Redraw();
}

void TKelButton::SetBGPen(std::uint8_t value) {
    bgPen_ = value;
    Redraw();
}

int TKelButton::CurrentFrame() const {
    // The disabled frame exists only with three frames. A disabled two-frame button shows frame 0.
    if (frameCount_ >= 3 && !enabled_)
        return 2;
    // A toggle shows pressed while checked. A push button shows pressed only while held with the
    // pointer over it.
    if (frameCount_ >= 2 && enabled_ &&
        ((toggles_ && checked_) || (!toggles_ && pressed_ && pointerInside_)))
        return 1;
    return 0;
}

void TKelButton::Redraw() {
    if (!HaveImages())
        return;
    const std::int32_t w = workSurface_->Width;
    const std::int32_t h = workSurface_->Height;
    // The work image is cleared to the background pen before each frame is copied, so OnDecorate
    // always paints over a fresh frame.
    workSurface_->FillRect({0, 0, w, h}, bgPen_);
    // Frames are stacked from the top. Frame 1 of 25-pixel frames starts at row 25.
    const std::int32_t top = CurrentFrame() * h;
    workSurface_->DrawImage({0, 0}, *sourceSurface_, {0, top, w, top + h});
    // The decoration is drawn into the work image after the frame and before the repaint.
    if (OnDecorate)
        OnDecorate(this);
    update();
}

void TKelButton::Click() {
    if (!enabled_)
        return;
    // A click flips a toggle before OnClick runs, so the handler sees the new Checked value.
    if (toggles_)
        SetChecked(!checked_);
    if (OnClick)
        OnClick(this);
}

void TKelButton::paintEvent(QPaintEvent*) {
    // A paint event must not throw: any failure shows the fallback instead.
    try {
        if (HaveImages()) {
            QPainter painter(this);
            RV8PainterDevice device(painter);
            RV8PaletteSelection palette(device, library_->GetHPal());
            // Library pixels: at a whole device pixel ratio equal to the library's scale they
            // meet device pixels one to one.
            painter.scale(1.0 / scale_, 1.0 / scale_);
            workSurface_->Display(device, {0, 0},
                                  {0, 0, workSurface_->Width, workSurface_->Height});
            return;
        }
    } catch (const std::exception&) {
    }
    // Reached when there are no images or when showing them threw.
    PaintFallback();
}

void TKelButton::PaintFallback() {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 0, 255));
    painter.setPen(Qt::white);
    painter.drawText(QRect(2, 2, width(), height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, objectName());
}

bool TKelButton::Inside(const QPoint& p) const {
    // Holds for points inside the widget's own rectangle, in widget coordinates.
    return p.x() >= 0 && p.x() < width() && p.y() >= 0 && p.y() < height();
}

// Qt delivers move and release events to the widget that took the press even while the pointer
// is outside it, which is the capture the button's rules rely on.
void TKelButton::mousePressEvent(QMouseEvent* event) {
    if (!enabled_ || event->button() != Qt::LeftButton)
        return;
    // A toggle acts on the press itself and does not track the release.
    if (toggles_) {
        SetChecked(!checked_);
        if (OnClick)
            OnClick(this);
        return;
    }
    // Pressing inside shows the pressed frame at once.
    pressed_ = true;
    pointerInside_ = Inside(event->position().toPoint());
    Redraw();
}

void TKelButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click is a second press.
    mousePressEvent(event);
}

void TKelButton::mouseMoveEvent(QMouseEvent* event) {
    // Moves matter only for a push button held down.
    if (!enabled_ || !pressed_ || toggles_)
        return;
    const bool inside = Inside(event->position().toPoint());
    // The button redraws only when the pointer crosses the edge, not on every move.
    if (inside != pointerInside_) {
        pointerInside_ = inside;
        Redraw();
    }
}

void TKelButton::mouseReleaseEvent(QMouseEvent* event) {
    if (!enabled_ || event->button() != Qt::LeftButton || toggles_)
        return;
    // The button pops up on any release, but it clicks only when released over itself, so dragging
    // off cancels the click.
    pressed_ = false;
    Redraw();
    if (Inside(event->position().toPoint()) && OnClick)
        OnClick(this);
}
