/*
 * Builds the Options dialog by hand at fixed pixel positions, inside four TOptionsFrame groups for
 * level, time limit, font and phrasebook. The constructor fills the controls from values and
 * disables the game settings during a round. It grows the controls for translated texts last.
 * Level, time and font clicks change only the copy edit_, while a phrasebook choice or operation
 * goes straight to the catalogue and sets booksChanged_. ShowOptions runs the dialog modally, then
 * hands edit_ and booksChanged_ to ApplyOptionsEdits for the change flags.
 */
#include "OptionsDialog.h"

#include "BooksManager.h"
#include "DialogLook.h"
#include "FixedDialogSize.h"
#include "FontPreview.h"
#include "GrowToFitText.h"
#include "KelHTMLHelp.h"
#include "OptionsFrame.h"
#include "PhraseBookCatalogue.h"
#include "PhraseEditor.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

constexpr int HelpTopic = 3;

// Strips access-key ampersands, an ellipsis and outer blanks to make screen reader names: "Select
// &Font..." gives "Select Font".
QString Plain(QString caption) {
    return caption.remove(QLatin1Char('&')).remove(QStringLiteral("...")).trimmed();
}

// A width of 0 keeps the widget at its own size hint, as for the two labels placed without a size;
// any positive width sets the full geometry, height included.
template <class W> W* Place(W* widget, const char* name, int x, int y, int w = 0, int h = 0) {
    widget->setObjectName(QString::fromLatin1(name));
    if (w > 0)
        widget->setGeometry(x, y, w, h);
    else {
        widget->adjustSize();
        widget->move(x, y);
    }
    return widget;
}

QPushButton* Button(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setAccessibleName(Plain(caption));
    // Enter always presses Close; Space presses the focused button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TDlgOptions::TDlgOptions(bool inRound, const OptionsValues& values, const OptionsServices& services,
                         QWidget* parent)
    : QDialog(parent), ManageBooks(::ShowBooksManager), EditBook(::EditPhrases),
      services_(services) {
    setWindowTitle(tr("Vexlet Options"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    if (parent)
        setWindowIcon(parent->windowIcon());
    QFont dialogFont(QStringLiteral("Arial"));
    dialogFont.setPixelSize(12);
    setFont(dialogFont);
    FixedDialogSize::Hold(this, QSize(394, 410));
    CreateControls();

    // In a round only the font button and Close stay usable; the NB label, shown just then, tells
    // the player why.
    for (QWidget* control : std::initializer_list<QWidget*>{
             rbLevel[0], rbLevel[1], rbLevel[2], rbLevel[3], rbTime[0], rbTime[1], rbTime[2],
             rbTime[3], rbTime[4], lstBooks, cmdEditBook, cmdBookOps})
        control->setEnabled(!inRound);
    lblOptInfo->setVisible(inRound);
    // An out-of-range Level, such as 4, checks no level button, and edit_ still keeps 4 until the
    // player clicks one.
    if (values.Level >= 0 && values.Level < int(rbLevel.size()))
        rbLevel[size_t(values.Level)]->setChecked(true);
    if (values.TimeLimit >= 0 && values.TimeLimit < int(rbTime.size()))
        rbTime[size_t(values.TimeLimit)]->setChecked(true);
    // The focus starts on the first control in tab order that the player can use.
    if (!inRound && values.Level >= 0 && values.Level < int(rbLevel.size()))
        rbLevel[size_t(values.Level)]->setFocus();
    else if (!inRound)
        rbLevel[0]->setFocus();
    else
        cmdFont->setFocus();
    // setChecked emits no clicked signal, so no click handler ran above; edit_ starts as a plain
    // copy and must be set before ShowFontInfo, which reads it.
    edit_ = values;
    ShowFontInfo();
    ShowBookList();
    // Filling the list is not a choice by the player, so the dialog starts with no book change to
    // report.
    booksChanged_ = false;
    // Called last, once every text is set, since Fit measures the texts the controls hold.
    FitTexts();
}

void TDlgOptions::FitTexts() {
    // size() is the client area, as Fit expects; Fit never returns a smaller size, so a dialog
    // whose texts all fit keeps 394 by 410.
    FixedDialogSize::Hold(this, GrowToFitText::Fit(this, size()));
}

void TDlgOptions::CreateControls() {
    //: A frame's caption; the blanks around it are part of the look.
    gbxLevel =
        Place(new TOptionsFrame(tr(" Difficulty level "), this), "gbxLevel", 16, 12, 361, 69);
    const char* levelNames[] = {"rbLevel0", "rbLevel1", "rbLevel2", "rbLevel3"};
    //: Radio buttons of 73 pixels; & marks the access key, unique in this dialog.
    const QString levelCaptions[] = {tr("&Easy"), tr("&Medium"), tr("&Difficult"), tr("E&xpert")};
    const int levelX[] = {20, 96, 188, 272};
    // tag is both the array index and the stored Level: clicking Difficult stores 2.
    for (int tag = 0; tag < 4; ++tag) {
        auto* button = Place(new QRadioButton(levelCaptions[tag], gbxLevel), levelNames[tag],
                             levelX[tag], 32, 73, 17);
        //: Screen reader name of a level's radio button; %1 is its caption ("Easy").
        button->setAccessibleName(tr("Level %1").arg(Plain(levelCaptions[tag])));
        connect(button, &QRadioButton::clicked, this, [this, tag] { rbLevelClick(tag); });
        rbLevel[size_t(tag)] = button;
    }

    gbxTime = Place(new TOptionsFrame(tr(" Time limit "), this), "gbxTime", 16, 84, 361, 81);
    const char* timeNames[] = {"rbTime0", "rbTime1", "rbTime2", "rbTime3", "rbTime4"};
    //: Radio buttons of 73 pixels; & marks the access key, unique in this dialog.
    const QString timeCaptions[] = {tr("&No limit"), tr("&2 minutes"), tr("&4 minutes"),
                                    tr("&6 minutes"), tr("&8 minutes")};
    // No limit stands alone on the first row; the four timed buttons share the second row, 84
    // pixels apart.
    const QPoint timeAt[] = {{20, 24}, {20, 48}, {104, 48}, {188, 48}, {272, 48}};
    for (int tag = 0; tag < 5; ++tag) {
        auto* button = Place(new QRadioButton(timeCaptions[tag], gbxTime), timeNames[tag],
                             timeAt[tag].x(), timeAt[tag].y(), 73, 17);
        //: Screen reader name of a time limit's radio button; %1 is its caption ("2 minutes").
        button->setAccessibleName(tr("Time limit %1").arg(Plain(timeCaptions[tag])));
        connect(button, &QRadioButton::clicked, this, [this, tag] { rbTimeClick(tag); });
        rbTime[size_t(tag)] = button;
    }

    gbxFont = Place(new TOptionsFrame(tr(" Font "), this), "gbxFont", 16, 168, 361, 85);
    //: A button of 121 pixels.
    cmdFont = Place(Button(tr("Select &Font..."), gbxFont), "cmdFont", 12, 24, 121, 25);
    connect(cmdFont, &QPushButton::clicked, this, &TDlgOptions::cmdFontClick);
    pbxMain = Place(new TFontPreviewBox(gbxFont), "pbxMain", 148, 12, 201, 44);
    pbxMain->setAccessibleName(tr("Font preview"));
    lblCurrentFont =
        Place(new QLabel(tr("Current font:"), gbxFont), "lblCurrentFont", 12, 60, 337, 15);
    lblCurrentFont->setAlignment(Qt::AlignCenter);
    lblCurrentFont->setAutoFillBackground(true);
    QPalette white = lblCurrentFont->palette();
    white.setColor(QPalette::Window, Qt::white);
    lblCurrentFont->setPalette(white);

    gbxPhrasebook =
        Place(new TOptionsFrame(tr(" Phrases "), this), "gbxPhrasebook", 16, 256, 361, 109);
    // The combo box is made before its label so that setBuddy below has a target; the label's
    // access key then moves focus to the list.
    lstBooks = new QComboBox(gbxPhrasebook);
    lstBooks->setEditable(false);
    lstBooks->setAccessibleName(tr("Use this phrasebook"));
    Place(lstBooks, "lstBooks", 16, 42, 193, 23);
    // activated fires only for the player's own choice, never for setCurrentIndex in ShowBookList.
    connect(lstBooks, &QComboBox::activated, this, &TDlgOptions::lstBooksChange);
    lblSelectBook =
        Place(new QLabel(tr("&Use this phrasebook:"), gbxPhrasebook), "lblSelectBook", 16, 24);
    lblSelectBook->setBuddy(lstBooks);
    //: A button of 121 pixels.
    cmdEditBook =
        Place(Button(tr("Edit &Phrases..."), gbxPhrasebook), "cmdEditBook", 224, 40, 121, 25);
    connect(cmdEditBook, &QPushButton::clicked, this, &TDlgOptions::cmdEditBookClick);
    //: A button of 157 pixels.
    cmdBookOps = Place(Button(tr("Phrasebook &Operations..."), gbxPhrasebook), "cmdBookOps", 16, 72,
                       157, 25);
    connect(cmdBookOps, &QPushButton::clicked, this, &TDlgOptions::cmdBookOpsClick);
    Label1 = Place(new QLabel(tr("(Create, Rename, Delete)"), gbxPhrasebook), "Label1", 180, 82);

    lblOptInfo =
        //: Two lines of 178 pixels.
        Place(new QLabel(tr("NB: Most options can only be set when a game is not in progress."),
                         this),
              "lblOptInfo", 16, 374, 178, 30);
    lblOptInfo->setWordWrap(true);
    lblOptInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdClose = Place(Button(tr("Close"), this), "cmdClose", 256, 376, 121, 25);
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &TDlgOptions::cmdCloseClick);

    // Tab order: level, time limit, phrases, font, Close.
    QWidget* order[] = {rbLevel[0],  rbLevel[1], rbLevel[2], rbLevel[3], rbTime[0],
                        rbTime[1],   rbTime[2],  rbTime[3],  rbTime[4],  lstBooks,
                        cmdEditBook, cmdBookOps, cmdFont,    cmdClose};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

int TDlgOptions::Result(OptionsValues& values) const {
    // Reports each difference between edit_ and values, not each click: picking a new level and
    // then the old one again yields no Level flag.
    return ApplyOptionsEdits(values, edit_, booksChanged_);
}

void TDlgOptions::rbLevelClick(int tag) {
    edit_.Level = tag;
}

void TDlgOptions::rbTimeClick(int tag) {
    edit_.TimeLimit = tag;
}

void TDlgOptions::cmdFontClick() {
    FontChoice choice{edit_.FontName, edit_.FontSize, edit_.FontBold};
    // Without a chooser, or when it returns false, edit_ and the display stay as they were.
    if (!ChooseFont || !ChooseFont(this, choice))
        return;
    edit_.FontName = choice.Name;
    edit_.FontSize = choice.Size;
    edit_.FontBold = choice.Bold;
    ShowFontInfo();
}

void TDlgOptions::lstBooksChange(int index) {
    // The list holds the books in catalogue order, so the item index is the book index; the
    // catalogue changes at once, not on Close.
    services_.Catalogue.SetCurrentBook(index);
    booksChanged_ = true;
}

void TDlgOptions::cmdBookOpsClick() {
    if (ManageBooks)
        ManageBooks(this, services_.Catalogue, services_.Dialogs);
    // Counted as a change even when nothing was done; the list is rebuilt because names, order or
    // the current book may differ now.
    booksChanged_ = true;
    ShowBookList();
}

void TDlgOptions::cmdEditBookClick() {
    const PhraseBookCatalogue& catalogue = services_.Catalogue;
    const QString fileName =
        catalogue.Entry(catalogue.CurrentBook()).File() + QStringLiteral(".dat");
    if (EditBook && EditBook(this, services_.DatFolder, fileName, services_.Dialogs))
        booksChanged_ = true;
}

void TDlgOptions::cmdCloseClick() {
    accept();
}

void TDlgOptions::FormKeyDown() {
    if (services_.Dialogs.Help)
        services_.Dialogs.Help->ShowContext(HelpTopic);
}

void TDlgOptions::keyPressEvent(QKeyEvent* event) {
    // Keys that DialogLook::HelpOrIgnoredEscape takes, which may call FormKeyDown, stop here; all
    // other keys get QDialog's handling.
    if (DialogLook::HelpOrIgnoredEscape(event, [this] { FormKeyDown(); }))
        return;
    QDialog::keyPressEvent(event);
}

void TDlgOptions::showEvent(QShowEvent* event) {
    // With an available area of 1920 by 1040 at the origin and a 394 by 410 rect, the centres are
    // (959, 519) and (196, 204), so the dialog moves to (763, 315).
    QDialog::showEvent(event);
    // Centred on the screen, wherever the main window stands.
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TDlgOptions::ShowFontInfo() {
    // A name too long for the line is cut with "…"; the whole text stays on hover and for screen
    // readers.
    const QString text = CurrentFontText(edit_.FontName, edit_.FontBold, edit_.FontSize);
    const QFontMetrics metrics(lblCurrentFont->font());
    // During construction this is the 337-pixel design width, because FitTexts has not yet grown
    // the label.
    const int room = lblCurrentFont->contentsRect().width();
    const bool cut = metrics.horizontalAdvance(text) > room;
    lblCurrentFont->setText(cut ? metrics.elidedText(text, Qt::ElideRight, room) : text);
    lblCurrentFont->setToolTip(cut ? text : QString());
    lblCurrentFont->setAccessibleName(text);
    QFont preview(edit_.FontName);
    preview.setPointSize(edit_.FontSize);
    preview.setBold(edit_.FontBold);
    pbxMain->SetPreviewFont(preview);
}

void TDlgOptions::ShowBookList() {
    const PhraseBookCatalogue& catalogue = services_.Catalogue;
    // Signals from the list are held until quiet goes out of scope, so clearing and refilling it
    // reach no handler.
    const QSignalBlocker quiet(lstBooks);
    lstBooks->clear();
    for (const BookEntry& entry : catalogue.BookCatalogue())
        lstBooks->addItem(entry.Name());
    lstBooks->setCurrentIndex(catalogue.CurrentBook());
}

int ShowOptions(QWidget* parent, bool inRound, OptionsValues& values,
                const OptionsServices& services) {
    TDlgOptions dialog(inRound, values, services, parent);
    // Blocks only the window it was opened over, so the help window stays usable beside it.
    dialog.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    // The exec result is ignored: both Close and the title bar's close button keep the player's
    // choices.
    dialog.exec();
    return dialog.Result(values);
}
