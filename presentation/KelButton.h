#pragma once

#include "RV8ImageName.h"
#include "RV8LibraryReference.h"

#include <QWidget>

#include <cstdint>
#include <functional>

class TImageNode;
class TRV8ImageData;
class TRV8Library;

// A push button whose look comes from one library image holding its frames stacked from the
// top: up, pressed, disabled. It paints itself; without its image it shows fuchsia with its
// object name, so a missing picture is obvious.
class TKelButton : public QWidget {
    Q_OBJECT
public:
    using NotifyEvent = std::function<void(TKelButton* sender)>;

    explicit TKelButton(QWidget* parent = nullptr);
    ~TKelButton() override;

    // The library every button without its own uses; null when none. Setting the same
    // library again changes nothing.
    static void SetGlobalImageLibrary(TRV8Library* library);
    static TRV8Library* GlobalImageLibrary() { return globalLibrary_; }

    // scale is the library's pixels per logical pixel: a library painted at twice the size
    // gives the button the same logical size, drawn with twice the detail.
    void SetLibrary(TRV8Library* library, int scale = 1);
    TRV8Library* Library() const { return library_; }
    int LibraryScale() const { return scale_; }

    const RV8ImageName& ImageName() const { return imageName_; }
    // Loads the image (when there is a library holding it) and takes its frame's size.
    void SetImageName(std::string_view name);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool Toggles() const { return toggles_; }
    void SetToggles(bool value) { toggles_ = value; }
    bool Checked() const { return checked_; }
    void SetChecked(bool value);
    std::uint8_t FrameCount() const { return frameCount_; }
    void SetFrameCount(std::uint8_t value);
    std::uint8_t BGPen() const { return bgPen_; }
    void SetBGPen(std::uint8_t value);
    std::int32_t Version = 1;

    bool Pressed() const { return pressed_; }
    bool PointerInside() const { return pointerInside_; }
    // The frame shown now: 0 up, 1 pressed, 2 disabled.
    int CurrentFrame() const;

    // Composes the current frame in the work image and schedules a repaint.
    void Redraw();

    // What a whole click does (also for a screen reader's press): nothing while disabled.
    void Click();

    NotifyEvent OnClick;
    NotifyEvent OnDecorate;

    TRV8ImageData* WorkSurface() const { return workSurface_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ReleaseImages();
    bool HaveImages(); // fetches library and image on demand
    bool Inside(const QPoint& p) const;
    void PaintFallback();

    static RV8LibraryReference globalLibrary_;

    RV8ImageName imageName_;
    RV8LibraryReference library_;
    int scale_ = 1;
    bool enabled_ = false;
    bool toggles_ = false;
    bool checked_ = false;
    std::uint8_t bgPen_ = 0;
    std::uint8_t frameCount_ = 3;
    bool pressed_ = false;
    bool pointerInside_ = false;
    TImageNode* workImage_ = nullptr;
    TImageNode* sourceImage_ = nullptr;
    TRV8ImageData* workSurface_ = nullptr;
    TRV8ImageData* sourceSurface_ = nullptr;
};
