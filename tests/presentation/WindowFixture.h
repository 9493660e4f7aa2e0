#pragma once

// A program folder with the main window's fixture library (at 1x, and optionally painted again
// at larger scales), a data folder, and the seams a window needs.
#include "FormVexlet.h"
#include "LibraryFixture.h"
#include "PictureLibraryChoice.h"
#include "platform/Prompts.h"
#include "platform/RandomSource.h"
#include "platform/ScreenDepth.h"
#include "platform/TickClock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace windowfixture {

// Palette indices of the window's fixture pictures.
constexpr int TitleInk = 20;
constexpr int PlayerPlaqueInk = 30;
constexpr int RecordPlaqueInk = 31;
constexpr int TileA = 40;
constexpr int TileB = 41;
constexpr int ClockFace = 50;
constexpr int TimeDigits = 100; // digit d is 100 + d, the colon 110
constexpr int BlueDigits = 120; // digit d is 120 + d
constexpr int GlyphInk = 150;   // every glyph box of "07ma16be"
constexpr int AltGlyphInk = 151;
constexpr int ButtonInk = 160; // button k: frames 160 + 3k, +1 pressed, +2 disabled
constexpr int LabelKey = 0;    // transparent
constexpr int TileSize = 32;
constexpr int TileFine = 45; // every other pixel of the tile in larger libraries

// Label pictures: the left half inked, the right half transparent.
struct LabelPicture {
    const char* Name;
    int Width;
    int Ink;
};
constexpr LabelPicture Labels[] = {
    {"time_tx", 100, 70}, {"hints_tx", 100, 71}, {"score_tx", 60, 72}, {"best_tx", 200, 73}};

inline int TileIndexAt(int x, int y) {
    return ((x % TileSize) / 16 + (y % TileSize) / 16) % 2 ? TileB : TileA;
}

// The tile index at library pixel (x, y) of the library at scale k, from the tiles' origin.
inline int TiledAt(int x, int y, int k) {
    return k > 1 && (x + y) % 2 ? TileFine : TileIndexAt(x / k, y / k);
}

// The library at scale: every picture scale times the size. Larger libraries are repaints
// that no enlargement gives: their button frames alternate with ButtonFine pixel by pixel.
constexpr int ButtonFine = 210; // + frame
constexpr int TitleFine = 25;   // blends of it and TitleInk are no tile colour
inline std::vector<std::uint8_t> WindowLibraryBytes(int scale = 1) {
    using fixture::Image;
    const int k = scale;
    auto solid = [](int index) { return [index](int, int) { return index; }; };
    std::vector<RV8WriterImage> images = {
        Image("title", 300 * k, 50 * k,
              [k](int x, int y) { return k > 1 && (x + y) % 2 ? TitleFine : TitleInk; }),
        Image("plaque1", 150 * k, 30 * k, solid(PlayerPlaqueInk)),
        Image("plaque2", 150 * k, 30 * k, solid(RecordPlaqueInk)),
        Image("tile", TileSize * k, TileSize * k, [k](int x, int y) { return TiledAt(x, y, k); }),
        Image("clock", 75 * k, 39 * k, solid(ClockFace)),
        Image("LEDdgts", 164 * k, 23 * k,
              [k](int x, int) { return TimeDigits + std::min(x / (16 * k), 10); }),
        Image("LEDblue", 160 * k, 23 * k, [k](int x, int) { return BlueDigits + x / (16 * k); }),
        Image("07ma16be", 512 * k, 150 * k, solid(GlyphInk)),
        Image("07ma16bh", 512 * k, 150 * k, solid(AltGlyphInk)),
    };
    for (const LabelPicture& label : Labels) {
        const int half = label.Width * k / 2;
        const int ink = label.Ink;
        images.push_back(Image(
            label.Name, label.Width * k, 20 * k,
            [half, ink](int x, int) { return x < half ? ink : 0; }, true, LabelKey));
    }
    int ink = ButtonInk;
    for (const char* name :
         {"strt_btn", "next_btn", "exit_btn", "hint_btn", "opts_btn", "help_btn"}) {
        images.push_back(Image(name, 156 * k, 84 * k, [ink, k](int x, int y) {
            const int frame = y / (28 * k);
            return k > 1 && (x + y) % 2 ? ButtonFine + frame : ink + frame;
        }));
        ink += 3;
    }
    return RV8Writer::Write(fixture::Palette(), images);
}

inline void WriteFile(const QString& name, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

class SilentPrompts final : public Prompts {
public:
    void Message(QWidget*, Kind, const QString&) override {}
    Answer Question(QWidget*, Kind, const QString&) override { return Answer::No; }
    bool Input(QWidget*, const QString&, const QString&, QString&) override { return false; }
};

// A program folder with the fixture library, a data folder with the given phrases and settings,
// and the seams a window needs.
struct Game {
    QTemporaryDir root;
    GamePaths paths;
    ManualTickClock clock{1000};
    SeededRandom random{11};
    SilentPrompts prompts;
    FixedScreenDepth screen{32, 1};

    Game(const QByteArray& ini, const QByteArray& phrases = "Look before you leap\r\n") {
        paths.ProgramFolder = root.path() + QStringLiteral("/program/");
        paths.WavFolder = paths.ProgramFolder + QStringLiteral("wav/");
        paths.DataFolder = root.path() + QStringLiteral("/data/");
        paths.DatFolder = paths.DataFolder + QStringLiteral("dat/");
        paths.CommonDataFolder = root.path() + QStringLiteral("/");
        WriteLibrary(1);
        WriteFile(paths.DatFolder + QStringLiteral("phrases.dat"), phrases);
        WriteFile(paths.DatFolder + QStringLiteral("vexlet.ini"), ini);
    }
    // Writes the library painted at scale beside the 1x one.
    void WriteLibrary(int scale) {
        const std::vector<std::uint8_t> bytes = WindowLibraryBytes(scale);
        WriteFile(PictureLibraryChoice::FileNameFor(
                      paths.ProgramFolder + QStringLiteral("vexlet.rv8"), scale),
                  QByteArray(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size())));
    }
    GameServices Services() { return GameServices{clock, random, prompts, screen, paths}; }
};

inline bool Show(TFormVexlet& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

inline QImage Shot(TFormVexlet& window) {
    return window.grab().toImage();
}

inline QColor Shown(int index) {
    return fixture::Shown(index);
}

} // namespace windowfixture
