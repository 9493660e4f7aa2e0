/*
 * Builds the about dialog by hand at fixed pixel positions: an emblem, a title, a version,
 * coloured panels around the shortened web address, a line that cycles through translated home
 * lines in random colours, an OK button and a check box for showing the window at start.
 * Everything external comes through AboutServices: the splash flag, random source, URL opener,
 * prompts and help. Each may be absent and is then skipped or replaced by a default.
 * CreateControls must run before the constructor touches any control. After that, a timer drives
 * NextHomeLine, and an event filter on every child keeps the link's highlight in step with pointer
 * and focus.
 */
#include "AboutScreen.h"

#include "DensePictureLabel.h"
#include "DialogLook.h"
#include "FixedDialogSize.h"
#include "GrowToFitText.h"
#include "KelHTMLHelp.h"
#include "platform/Prompts.h"
#include "platform/RandomSource.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>

const QString MakerWebAddress = QStringLiteral("https://tovingames.com/vexlet/");

QString ShownWebAddress(const QString& address) {
    QString shown = address;
    for (const QLatin1String scheme : {QLatin1String("https://"), QLatin1String("http://")})
        if (shown.startsWith(scheme, Qt::CaseInsensitive))
            shown.remove(0, scheme.size());
    while (shown.endsWith(QLatin1Char('/')))
        shown.chop(1);
    return shown;
}

// In English; shown translated. Each line fits one 397-pixel line in 16 px bold Arial.
const std::array<QString, 4> TDlgAbout::HomeLines = {
    QString::fromUtf8(
        QT_TRANSLATE_NOOP("TDlgAbout", "New phrasebooks to download, free of charge")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("TDlgAbout", "Home of Vexlet and our other word games")),
    QString::fromUtf8(
        QT_TRANSLATE_NOOP("TDlgAbout", "Tips from players who beat the Expert clock")),
    QString::fromUtf8(
        QT_TRANSLATE_NOOP("TDlgAbout", "Send us your own phrases for the next release")),
};

// NextHomeLine draws one of these at random for each new line, independently of the line's index,
// so the same colour can come up twice in a row.
const std::array<QColor, 6> TDlgAbout::HomeColours = {
    QColor(0, 0, 0),   QColor(128, 0, 0), QColor(0, 0, 128),
    QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 128, 0),
};

namespace {

// The context number that FormKeyDown hands to the help service.
constexpr int HelpTopic = 2;

// A rounded rectangle with a black outline, as the screen's coloured panels are drawn.
class RoundedShape : public QWidget {
public:
    RoundedShape(const QColor& fill, QWidget* parent) : QWidget(parent), fill_(fill) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::black);
        painter.setBrush(fill_);
        // A quarter of the shorter side: the 76 by 37 yellow panels get 37 / 4 = 9 pixels.
        const int radius = std::min(width(), height()) / 4;
        // The half-pixel inset keeps the antialiased 1-pixel outline inside the widget, so it is
        // not half clipped at the edges.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }

private:
    QColor fill_;
};

QFont ArialFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// With a positive width, the full geometry is set, including h. With no width, h is ignored and
// the widget takes its own size hint, so its size follows its text and font.
template <class W> W* Place(W* widget, const char* name, int x, int y, int w = 0, int h = 0) {
    widget->setObjectName(QString::fromLatin1(name));
    if (w > 0) {
        widget->setGeometry(x, y, w, h);
    } else {
        widget->adjustSize();
        widget->move(x, y);
    }
    return widget;
}

// The accessible name is fixed at the initial text; a label whose text changes later has to set it
// again, as NextHomeLine does.
QLabel* Label(const QString& text, QWidget* parent, const QFont& font,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setAccessibleName(text);
    return label;
}

void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

TDlgAbout::TDlgAbout(const AboutServices& services, QWidget* parent)
    : QDialog(parent), services_(services) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    if (parent)
        setWindowIcon(parent->windowIcon());
    setFont(ArialFont(12));
    // This is the starting size only; FitTexts may grow it once the texts are known.
    FixedDialogSize::Hold(this, QSize(427, 278));
    setMouseTracking(true);
    CreateControls();

    // FormCreate.
    lblVersion->setText(QStringLiteral("3.7"));
    lblVersion->adjustSize();
    // With no splash flag supplied, the box starts checked and nothing is stored when it is
    // clicked.
    chkShowScreen->setChecked(services_.ShowSplash ? *services_.ShowSplash : true);
    setWindowTitle(tr("Vexlet: About"));
    // ownRandom_ keeps the clock-seeded source alive for as long as services_.Random points to it.
    // This has to happen before NextHomeLine, which dereferences Random.
    if (!services_.Random) {
        ownRandom_ = std::make_unique<SeededRandom>(SeededRandom::FromClock());
        services_.Random = ownRandom_.get();
    }
    // The first line is shown at once and the timer starts only afterwards. FitTexts runs after
    // this, so the text it saves and restores is a real line rather than empty.
    NextHomeLine();
    FitTexts();
    tmrFlash->start();
    cmdOK->setFocus();
}

TDlgAbout::~TDlgAbout() = default;

// For example, if the third home line is the widest, the dialog is sized for it even while the
// first line is showing. The shown text is put back afterwards, so the player sees no change.
void TDlgAbout::FitTexts() {
    // The home line changes every few seconds: the dialog is fitted to the widest of them, so no
    // later line is cut.
    const QString shown = lblHomeOf->text();
    const QFontMetrics metrics(lblHomeOf->font());
    QString widest = shown;
    for (const QString& line : HomeLines) {
        // tr returns the catalogue's translation of the English text, or the text itself when
        // there is none.
        const QString translated = tr(line.toUtf8().constData());
        if (metrics.horizontalAdvance(translated) > metrics.horizontalAdvance(widest))
            widest = translated;
    }
    lblHomeOf->setText(widest);
    FixedDialogSize::Hold(this, GrowToFitText::Fit(this, size()));
    lblHomeOf->setText(shown);
}

void TDlgAbout::CreateControls() {
    // Pointer moves over the frame reach the dialog's background, which ends the highlight.
    Bevel1 = Place(new QFrame(this), "Bevel1", 7, 8, 413, 233);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* emblem = new DensePictureLabel(this);
    emblem->SetPictures(DensePictures(QImage(services_.EmblemFile), services_.EmblemFile));
    ProgramIcon = Place(emblem, "ProgramIcon", 20, 20, 65, 57);
    // Stretches the emblem to the 65 by 57 box, whatever the picture's own size.
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setAccessibleName(tr("Vexlet emblem"));

    QFont title(QStringLiteral("Times New Roman"));
    title.setPixelSize(48);
    title.setBold(true);
    ProductName =
        Place(Label(QStringLiteral("Vexlet"), this, title), "ProductName", 156, 20, 152, 55);
    // Placed without a width, so the label takes the size of its text; the constructor calls
    // adjustSize again after setting the text.
    lblVersion = Place(Label(QStringLiteral("3.7"), this, ArialFont(11)), "lblVersion", 288, 67);
    lblVersion->setAccessibleName(tr("Version"));

    //: One line of 342 pixels in 16 px bold Arial.
    Label2 = Place(
        Label(tr("Visit Tovin Games on the web at"), this, ArialFont(16, true), Qt::AlignCenter),
        "Label2", 42, 99, 342, 19);
    SetTextColour(Label2, Qt::red);

    Shape1 = Place(new RoundedShape(Qt::yellow, this), "Shape1", 20, 123, 76, 37);
    Shape2 = Place(new RoundedShape(Qt::yellow, this), "Shape2", 333, 123, 76, 37);
    // Siblings created later are stacked above earlier ones, so Label3, Label8 and lblURL, created
    // after these panels, are drawn on top of them.
    Shape3 = Place(new RoundedShape(Qt::white, this), "Shape3", 98, 129, 233, 25);
    //: Two short lines in a small yellow panel (52 by 30 pixels).
    Label3 = Place(Label(tr("Come by for a visit!"), this, font(), Qt::AlignCenter), "Label3", 31,
                   126, 52, 30);
    Label3->setWordWrap(true);
    //: Two short lines in a small yellow panel (64 by 30 pixels).
    Label8 = Place(Label(tr("Lots to see and do!"), this, font(), Qt::AlignCenter), "Label8", 338,
                   126, 64, 30);
    Label8->setWordWrap(true);

    lblURL = Place(
        Label(ShownWebAddress(services_.WebAddress), this, ArialFont(16, true), Qt::AlignCenter),
        "lblURL", 101, 132, 224, 19);
    lblURL->setCursor(Qt::PointingHandCursor);
    //: Screen reader name of the web link; %1 is the address.
    lblURL->setAccessibleName(tr("Web address %1").arg(lblURL->text()));
    // Tab focus only: a click does not focus the link, because the event filter follows it on
    // release instead.
    lblURL->setFocusPolicy(Qt::TabFocus); // so the link can be followed from the keyboard too

    lblHomeOf = Place(Label(QString(), this, ArialFont(16, true), Qt::AlignCenter), "lblHomeOf", 16,
                      172, 397, 19);
    lblCredit = Place(Label(tr("Made by Tovin Games"), this, ArialFont(11), Qt::AlignCenter),
                      "lblCredit", 156, 204);
    //: One line of 343 pixels in 11 px Arial.
    lblNotice = Place(Label(tr("Vexlet comes without warranty of any kind. Have fun!"), this,
                            ArialFont(11), Qt::AlignCenter),
                      "lblNotice", 42, 220, 343, 14);

    cmdOK = Place(new QPushButton(tr("OK"), this), "cmdOK", 340, 248, 75, 25);
    // keyPressEvent checks for the focused link before it passes Enter on to QDialog, which
    // triggers this default button.
    cmdOK->setDefault(true);
    cmdOK->setAccessibleName(tr("OK"));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    //: A check box of 229 pixels in 11 px Arial.
    chkShowScreen = new QCheckBox(tr("Show this window each time Vexlet starts"), this);
    chkShowScreen->setFont(ArialFont(11));
    chkShowScreen->setAccessibleName(chkShowScreen->text());
    Place(chkShowScreen, "chkShowScreen", 4, 261, 229, 17);
    // clicked fires only on user action, so the constructor's setChecked does not write the flag
    // back.
    connect(chkShowScreen, &QCheckBox::clicked, this, &TDlgAbout::chkShowScreenClick);

    setTabOrder(cmdOK, chkShowScreen);
    // Tab moves from OK to the check box and then to the link.
    setTabOrder(chkShowScreen, lblURL);

    tmrFlash = new QTimer(this);
    tmrFlash->setObjectName(QStringLiteral("tmrFlash"));
    tmrFlash->setInterval(FlashIntervalMs);
    // From now on, each FlashIntervalMs the timer replaces the home line and its colour.
    connect(tmrFlash, &QTimer::timeout, this, &TDlgAbout::NextHomeLine);

    // Every label and panel takes its own pointer moves: only the link and the bare background
    // change the highlight.
    for (QWidget* child : std::initializer_list<QWidget*>{
             ProgramIcon, ProductName, lblVersion, Label2, Shape1, Shape2, Shape3, Label3, Label8,
             lblURL, lblHomeOf, lblCredit, lblNotice, cmdOK, chkShowScreen}) {
        // Tracking makes moves without a pressed button reach the filter as well.
        child->setMouseTracking(true);
        child->installEventFilter(this);
    }
}

void TDlgAbout::SetLinkHighlight(bool on) {
    // Skipping a repeated state avoids resetting the font and palette on every pointer move.
    if (on == linkHighlighted_)
        return;
    linkHighlighted_ = on;
    QFont font = lblURL->font();
    font.setBold(true);
    // Bold is kept in both states, so the text does not change width; only the underline and the
    // colour (blue on, black off) change.
    font.setUnderline(on);
    lblURL->setFont(font);
    SetTextColour(lblURL, on ? QColor(0, 0, 255) : QColor(0, 0, 0));
}

void TDlgAbout::NextHomeLine() {
    // The index steps by one and wraps around, so index 3 is followed by 0.
    const int i = (flashTag_ + 1) % int(HomeLines.size());
    const QString line = tr(HomeLines[size_t(i)].toUtf8().constData());
    lblHomeOf->setText(line);
    lblHomeOf->setAccessibleName(line);
    SetTextColour(lblHomeOf,
                  HomeColours[size_t(services_.Random->Random(int(HomeColours.size())))]);
    flashTag_ = i;
}

void TDlgAbout::lblURLClick() {
    const QString address = services_.WebAddress.contains(QStringLiteral("://"))
                                ? services_.WebAddress
                                : QStringLiteral("https://") + services_.WebAddress;
    bool opened = false;
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The cursor comes back whatever the desktop makes of the address.
        struct RestoreCursor {
            ~RestoreCursor() { QGuiApplication::restoreOverrideCursor(); }
        } restore;
        const QUrl url(address);
        try {
            // An injected OpenUrl takes precedence over the desktop's handler; an exception from
            // either one counts as not opened.
            opened = services_.OpenUrl ? services_.OpenUrl(url) : QDesktopServices::openUrl(url);
        } catch (...) {
            opened = false;
        }
    }
    // No browser is set up on this desktop: the player can still type the address.
    if (!opened && services_.Dialogs)
        services_.Dialogs->Message(
            this, Prompts::Kind::Information,
            //: %1 is the web address.
            tr("No web browser is set up to open the address. Vexlet's page is at %1")
                .arg(address));
}

void TDlgAbout::chkShowScreenClick() {
    // The flag is written on each click, so it already holds the box's state when the dialog
    // closes.
    if (services_.ShowSplash)
        *services_.ShowSplash = chkShowScreen->isChecked();
}

void TDlgAbout::FormKeyDown() {
    if (services_.Help)
        services_.Help->ShowContext(HelpTopic);
}

void TDlgAbout::keyPressEvent(QKeyEvent* event) {
    if (DialogLook::HelpOrIgnoredEscape(event, [this] { FormKeyDown(); }))
        return;
    // The link has the keyboard focus: Enter or Space follows it.
    if (lblURL->hasFocus() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                               event->key() == Qt::Key_Space)) {
        lblURLClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TDlgAbout::mouseMoveEvent(QMouseEvent* event) {
    // A move that reaches the dialog itself, over the bare background or through the bevel, clears
    // the highlight.
    SetLinkHighlight(false);
    QDialog::mouseMoveEvent(event);
}

bool TDlgAbout::eventFilter(QObject* watched, QEvent* event) {
    // A move over the link turns the highlight on. Returning true swallows the move for every
    // label and panel, so it never reaches the dialog and clears the highlight. The button and the
    // check box still receive their moves.
    if (event->type() == QEvent::MouseMove) {
        if (watched == lblURL)
            SetLinkHighlight(true);
        return watched != cmdOK && watched != chkShowScreen;
    }
    // From the keyboard the link shows its highlight while it has the focus.
    if (watched == lblURL && event->type() == QEvent::FocusIn)
        SetLinkHighlight(true);
    if (watched == lblURL && event->type() == QEvent::FocusOut)
        SetLinkHighlight(false);
    // The press is swallowed, and only a left release inside the label follows the link, so
    // pressing on the link and dragging off it before releasing does nothing.
    if (watched == lblURL && event->type() == QEvent::MouseButtonPress)
        return true;
    if (watched == lblURL && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        lblURL->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        lblURLClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TDlgAbout::showEvent(QShowEvent* event) {
    // The base implementation runs first, and the dialog is placed only after it, at its final
    // size.
    QDialog::showEvent(event);
    // Centred on the screen, splash or not.
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void ShowAbout(QWidget* parent, const AboutServices& services) {
    // The dialog lives on the stack, and exec blocks until it is accepted or closed.
    TDlgAbout dialog(services, parent);
    // Blocks only the window it was opened over, so the help window stays usable beside it.
    dialog.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    dialog.exec();
}
