// Every dialog of the game, in English and in a pseudo-language whose texts are 40 % longer: no
// caption is cut off, no control leaves its window or covers another, and in English every
// dialog keeps its design size.
#include "AboutScreen.h"
#include "FixedDialogSize.h"
#include "GameDialogs.h"
#include "GrowToFitText.h"
#include "PseudoTranslator.h"
#include "TextFitChecks.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void pseudoTextsKeepTheirMarks_data();
    void pseudoTextsKeepTheirMarks();
    void englishDialogsKeepTheirDesign_data();
    void englishDialogsKeepTheirDesign();
    void longerTextsFit_data();
    void longerTextsFit();
    void everyHomeLineOfAboutFits();
    void aGrownDialogKeepsItsOrder();
    void aGrownDialogHoldsItsNewSize_data();
    void aGrownDialogHoldsItsNewSize();
};

void TextFitTest::pseudoTextsKeepTheirMarks_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("kept"); // found in the lengthened text, in this order
    QTest::newRow("access letter") << "&Create..." << QStringList{"&C", "..."};
    QTest::newRow("placeholder") << "The name \"%1\" is already in use."
                                 << QStringList{"\"%1\"", "."};
    QTest::newRow("count") << "%n phrases" << QStringList{"%n"};
    QTest::newRow("markup") << "<b>Time</b> &amp; score" << QStringList{"<b>", "</b>", "&amp;"};
    QTest::newRow("number") << "3.7" << QStringList{"3.7"};
}

void TextFitTest::pseudoTextsKeepTheirMarks() {
    QFETCH(QString, source);
    QFETCH(QStringList, kept);
    const QString longer = pseudo::Lengthen(source);
    qsizetype from = 0;
    for (const QString& part : kept) {
        from = longer.indexOf(part, from);
        QVERIFY2(from >= 0, qPrintable(longer));
    }
    if (source != QLatin1String("3.7"))
        QVERIFY2(longer.size() >= source.size() * 1.4, qPrintable(longer));
    QCOMPARE(longer.count(QLatin1Char('&')), source.count(QLatin1Char('&')));
}

void TextFitTest::englishDialogsKeepTheirDesign_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("client");
    QTest::newRow("options") << "options" << QSize(394, 410);
    QTest::newRow("options-in-round") << "options-in-round" << QSize(394, 410);
    QTest::newRow("about") << "about" << QSize(427, 278);
    QTest::newRow("phrasebooks") << "phrasebooks" << QSize(234, 287);
    QTest::newRow("delete") << "delete" << QSize(356, 163);
    QTest::newRow("phrases") << "phrases" << QSize(384, 262); // held at its minimum width
    QTest::newRow("modify") << "modify" << QSize(425, 91);
    QTest::newRow("font") << "font" << QSize();
}

void TextFitTest::englishDialogsKeepTheirDesign() {
    QFETCH(QString, name);
    QFETCH(QSize, client);
    gamedialogs::DialogFolder folder;
    const std::unique_ptr<QWidget> window = folder.Make(name);
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (client.isValid())
        QCOMPARE(window->size(), client);
    const QStringList problems = textfit::Problems(window.get());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TextFitTest::longerTextsFit_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inPlace");
    for (const QString& name : gamedialogs::DialogFolder::Names()) {
        QTest::addRow("%s translated", qPrintable(name)) << name << false;
        QTest::addRow("%s lengthened", qPrintable(name)) << name << true;
    }
}

// Through the translator, as a player gets it; and lengthened in place, so the dialogs' own
// texts are covered whether or not they go through the translator yet.
void TextFitTest::longerTextsFit() {
    QFETCH(QString, name);
    QFETCH(bool, inPlace);
    gamedialogs::DialogFolder folder;
    pseudo::PseudoTranslator translator;
    if (!inPlace)
        QCoreApplication::installTranslator(&translator);
    std::unique_ptr<QWidget> window = folder.Make(name);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(window);
    if (inPlace) {
        pseudo::LengthenInPlace(window.get());
    } else if (translator.Asked() == 0) {
        qInfo("no text of this window goes through the translator yet");
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QStringList problems = textfit::Problems(window.get());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

namespace {

// Makes one of the About screen's rotating home lines far longer than the others.
class OneLongHomeLine final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        if (QLatin1String(context) == QLatin1String("TDlgAbout") &&
            QLatin1String(source) == QLatin1String("Tips from players who beat the Expert clock"))
            return QStringLiteral("Tipps von Spielerinnen und Spielern, die die Uhr der Experten "
                                  "besiegt haben");
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

// The home line changes while the About screen is open; whichever line is shown first, none is
// cut when its turn comes.
void TextFitTest::everyHomeLineOfAboutFits() {
    gamedialogs::DialogFolder folder;
    OneLongHomeLine translator;
    QCoreApplication::installTranslator(&translator);
    std::unique_ptr<QWidget> window = folder.Make(QStringLiteral("about"));
    QVERIFY(window);
    auto* about = static_cast<TDlgAbout*>(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    for (size_t i = 0; i < TDlgAbout::HomeLines.size(); ++i) {
        QMetaObject::invokeMethod(about->tmrFlash, "timeout"); // the next line
        const QStringList problems = textfit::Problems(window.get());
        QVERIFY2(problems.isEmpty(), qPrintable(about->lblHomeOf->text() + QLatin1Char('\n') +
                                                problems.join(QLatin1Char('\n'))));
    }
    QCoreApplication::removeTranslator(&translator);
}

// A caption that grows pushes what stands to its right along the same row and stretches the
// group and the dialog, and whatever stood against the far edge stays against it.
void TextFitTest::aGrownDialogKeepsItsOrder() {
    gamedialogs::DialogFolder folder;
    auto window = folder.Make(QStringLiteral("options"));
    auto& options = static_cast<TDlgOptions&>(*window);
    const QRect expert = options.rbLevel[3]->geometry();
    const int closeMargin = options.width() - options.cmdClose->geometry().right();
    options.rbLevel[1]->setText(QStringLiteral("&Mittelschwer und noch mehr"));
    options.FitTexts();
    QCOMPARE(GrowToFitText::WidthShortfall(options.rbLevel[1]), 0);
    const int grown = options.rbLevel[1]->width() - 73;
    QVERIFY(grown > 0);
    QCOMPARE(options.rbLevel[3]->geometry(), expert.translated(grown, 0));
    QCOMPARE(options.width(), 394 + grown);
    QCOMPARE(options.gbxTime->width(), options.gbxLevel->width());
    QCOMPARE(options.width() - options.cmdClose->geometry().right(), closeMargin);
    QCOMPARE(options.rbTime[4]->pos(), QPoint(272, 48)); // inside its group, its row stays
    QVERIFY2(textfit::Problems(window.get()).isEmpty(),
             qPrintable(textfit::Problems(window.get()).join(QLatin1Char('\n'))));
}

void TextFitTest::aGrownDialogHoldsItsNewSize_data() {
    QTest::addColumn<bool>("wayland");
    QTest::newRow("X11") << false;
    QTest::newRow("Wayland") << true;
}

// Held at its design size, then again at the size its texts need: the new size is the one kept,
// and on Wayland a maximized dialog centres its controls once, not once per hold.
void TextFitTest::aGrownDialogHoldsItsNewSize() {
    QFETCH(bool, wayland);
    QWidget dialog;
    auto* button = new QPushButton(QStringLiteral("Close"), &dialog);
    button->setGeometry(10, 20, 80, 30);
    FixedDialogSize::Hold(&dialog, QSize(400, 300), wayland);
    FixedDialogSize::Hold(&dialog, QSize(450, 300), wayland);
    QCOMPARE(dialog.size(), QSize(450, 300));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.resize(600, 500);
    QTRY_COMPARE(dialog.size(), QSize(450, 300));
    if (!wayland)
        return;
    dialog.setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(dialog.width() > 450);
    const QPoint spare((dialog.width() - 450) / 2, (dialog.height() - 300) / 2);
    QTRY_COMPARE(button->pos(), QPoint(10, 20) + spare);
}

QTEST_MAIN(TextFitTest)
#include "TextFitTest.moc"
