#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QUrl;
class Prompts;
class RandomSource;
class THTMLHelp;

// What the About screen takes from the outside world.
struct AboutServices {
    bool* ShowSplash = nullptr; // the start-up choice its check box changes at once
    QString EmblemFile;         // the program's emblem picture
    QString WebAddress;         // the maker's web address the link shows and opens
    THTMLHelp* Help = nullptr;
    Prompts* Dialogs = nullptr;     // tells the address when no browser opens it
    RandomSource* Random = nullptr; // none: a generator seeded from the clock
    // Opens the address; none: the desktop's default handler.
    std::function<bool(const QUrl&)> OpenUrl = {};
};

// The maker's web address the game ships with: the game's page on the maker's site, the same the
// package and the software centres name.
extern const QString MakerWebAddress;

// The address as the link shows it: without "https://" and the closing "/".
QString ShownWebAddress(const QString& address);

// The About screen: name, version, the maker's link and a promotional line that changes every
// four seconds. It doubles as the start-up splash.
class TDlgAbout : public QDialog {
    Q_OBJECT
public:
    // Grows the controls whose texts (in the player's language) do not fit them, and the window
    // with them; the constructor calls it once the texts are set.
    Q_INVOKABLE void FitTexts();
    static const std::array<QString, 4> HomeLines;
    static const std::array<QColor, 6> HomeColours;
    static constexpr int FlashIntervalMs = 4000;

    explicit TDlgAbout(const AboutServices& services, QWidget* parent = nullptr);
    ~TDlgAbout() override;

    bool LinkHighlighted() const { return linkHighlighted_; }
    int HomeLineIndex() const { return flashTag_; }

    QFrame* Bevel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* Label2 = nullptr;
    QWidget* Shape1 = nullptr;
    QWidget* Shape2 = nullptr;
    QWidget* Shape3 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* lblURL = nullptr;
    QLabel* lblHomeOf = nullptr;
    QLabel* lblCredit = nullptr;
    QLabel* lblNotice = nullptr;
    QPushButton* cmdOK = nullptr;
    QCheckBox* chkShowScreen = nullptr;
    QTimer* tmrFlash = nullptr;

    void SetLinkHighlight(bool on);
    void NextHomeLine();
    void lblURLClick();
    void chkShowScreenClick();
    void FormKeyDown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();

    AboutServices services_;
    std::unique_ptr<RandomSource> ownRandom_;
    bool linkHighlighted_ = false;
    int flashTag_ = 0;
};

// Shows the About screen modally over parent.
void ShowAbout(QWidget* parent, const AboutServices& services);
