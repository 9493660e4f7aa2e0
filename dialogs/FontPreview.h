#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

// The sample every preview row spells, from its leading blank; in English, shown translated
// (context "TFontPreviewBox").
inline const QString PreviewSample = QString::fromUtf8(
    QT_TRANSLATE_NOOP("TFontPreviewBox", " The quick brown fox jumps over the lazy dog"));

// Where the preview's cells stand: rows of equal cells, the first row partly above the top edge,
// the first full row white and the rest aqua, each row starting at Left.
struct PreviewGrid {
    struct Row {
        int Top = 0;
        bool White = false;
    };
    QSize Cell;
    int Left = 0;
    int CellsPerRow = 0;
    std::vector<Row> Rows;
};

// cell is the size of "W" in the preview font; each cell is two pixels larger both ways.
PreviewGrid LayPreviewGrid(const QSize& box, const QSize& letterW);

// Character k (from 1) of the sample; cells past its end stay empty.
QString PreviewCharacter(int k);

// Paints the grid in font over a box of the given size.
void PaintFontPreview(QPainter& painter, const QSize& box, const QFont& font);

// The preview box of the Options dialog.
class TFontPreviewBox : public QWidget {
    Q_OBJECT
public:
    explicit TFontPreviewBox(QWidget* parent = nullptr);
    void SetPreviewFont(const QFont& font);
    const QFont& PreviewFont() const { return previewFont_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont previewFont_;
};
