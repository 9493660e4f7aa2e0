#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// A board font: family name, size in points, bold or not.
struct FontChoice {
    QString Name;
    int Size = 14;
    bool Bold = false;
};

// The sizes a board font may have.
namespace FontLimits {
constexpr int MinSize = 8;
constexpr int MaxSize = 18;
} // namespace FontLimits

// The size typed into the chooser, held to the limits (30 gives 18, 2 gives 8); text that is not
// a whole number keeps previous.
int ChooserFontSize(const QString& typed, int previous);

// Scalable families with Latin letters, no symbol fonts, in the font database's order. A family
// that several foundries make is listed once, by its plain name ("C059", not "C059 [urw]").
QStringList ChoosableFamilies();

// The game's font chooser: a family from the list, a size of 8 to 18 points, bold or not, no
// effects. The name that is confirmed is always one of the listed families.
class TDlgFont : public QDialog {
    Q_OBJECT
public:
    explicit TDlgFont(const FontChoice& start, QWidget* parent = nullptr);

    // What the controls hold now (the size as ChooserFontSize reads it).
    FontChoice Choice() const;
    // The choice as the chooser first showed it: a font that is not installed shows as the one
    // standing in for it, a size outside the limits as the nearest limit.
    const FontChoice& Shown() const { return shown_; }

    QLineEdit* txtName = nullptr;
    QListWidget* lstNames = nullptr;
    QLineEdit* txtSize = nullptr;
    QListWidget* lstSizes = nullptr;
    QCheckBox* chkBold = nullptr;
    QLabel* lblSample = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void txtNameEdited(const QString& text);
    void ShowSample();
    QString ListedName() const;

    int startSize_;
    FontChoice shown_;
};

// Shows the chooser over parent, starting from choice; on OK stores the player's choice into it
// and returns true. What the player left as the chooser showed it keeps the value it came with,
// so confirming without a change changes nothing.
bool ChooseFont(QWidget* parent, FontChoice& choice);
