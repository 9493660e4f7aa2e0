// The About screen on the offscreen screen: where its parts stand, the promotional line and its
// colours, the link's highlight and opening, the start-up check box, and its keys.
#include "AboutScreen.h"
#include "FakePrompts.h"
#include "HelpFixture.h"
#include "platform/RandomSource.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

namespace {

// Draws the given numbers in turn, so each line's colour is known.
class ScriptedRandom final : public RandomSource {
public:
    // Numbers queued here are handed out from the front, one per call; once the queue is empty
    // every draw is 0.
    QList<int> draws;
    // A queued number at or above range comes back as 0 rather than out of range: with draws {5}
    // and range 3, the call returns 0, so a test whose colours depend on draw 5 also proves the
    // screen asks for a range above 5.
    int Random(int range) override {
        const int value = draws.isEmpty() ? 0 : draws.takeFirst();
        return value < range ? value : 0;
    }
};

// The dialog's services point into this struct, and the OpenUrl lambda captures this, so an
// AboutSeams must outlive any dialog built from its services and must not be copied or moved once
// built.
struct AboutSeams {
    bool showSplash = true;
    ScriptedRandom random;
    HelpFixture help;
    FakePrompts prompts;
    // False by default, so every test that does not set it runs as if no browser could open the
    // link.
    bool browserOpens = false;
    QList<QUrl> opened;
    // Stays empty unless an override cursor is active at the moment OpenUrl runs, which lets a
    // test tell a missing busy cursor from a wrong one.
    std::optional<Qt::CursorShape> cursorWhileOpening;
    AboutServices services;

    AboutSeams() {
        services.ShowSplash = &showSplash;
        services.WebAddress = MakerWebAddress;
        services.Help = &help.help;
        services.Dialogs = &prompts;
        services.Random = &random;
        // Every address asked for is recorded, and browserOpens decides whether the opening is
        // reported as a success.
        services.OpenUrl = [this](const QUrl& url) {
            opened.append(url);
            if (const QCursor* cursor = QGuiApplication::overrideCursor())
                cursorWhileOpening = cursor->shape();
            return browserOpens;
        };
    }
};

// Sends a mouse move with no button held to local point (2,2) of widget through sendEvent, which
// delivers it at once and straight to that widget, so the screen has reacted by the time the call
// returns.
void MoveOver(QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

class AboutScreenTest : public QObject {
    Q_OBJECT
private slots:
    void partsStandWhereTheScreenPutsThem_data();
    void partsStandWhereTheScreenPutsThem();
    void opensWithItsCaptionVersionAndChoice_data();
    void opensWithItsCaptionVersionAndChoice();
    void showsTheEmblemStretched();
    void promotionalLinesCycleInTheHomeColours();
    void linkHighlightFollowsThePointer_data();
    void linkHighlightFollowsThePointer();
    void clickingTheLinkOpensItUnderABusyCursor_data();
    void clickingTheLinkOpensItUnderABusyCursor();
    void makerAgreesWithThePackage();
    void checkBoxSetsTheChoiceAtOnce();
    void enterClosesEscDoesNotF1OpensItsTopic();
};

void AboutScreenTest::partsStandWhereTheScreenPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // an empty size: only the position is fixed
    QTest::newRow("Bevel1") << "Bevel1" << QRect(7, 8, 413, 233);
    QTest::newRow("ProgramIcon") << "ProgramIcon" << QRect(20, 20, 65, 57);
    QTest::newRow("ProductName") << "ProductName" << QRect(156, 20, 152, 55);
    QTest::newRow("lblVersion") << "lblVersion" << QRect(288, 67, 0, 0);
    QTest::newRow("Label2") << "Label2" << QRect(42, 99, 342, 19);
    QTest::newRow("Shape1") << "Shape1" << QRect(20, 123, 76, 37);
    QTest::newRow("Shape2") << "Shape2" << QRect(333, 123, 76, 37);
    QTest::newRow("Shape3") << "Shape3" << QRect(98, 129, 233, 25);
    QTest::newRow("Label3") << "Label3" << QRect(31, 126, 52, 30);
    QTest::newRow("Label8") << "Label8" << QRect(338, 126, 64, 30);
    QTest::newRow("lblURL") << "lblURL" << QRect(101, 132, 224, 19);
    QTest::newRow("lblHomeOf") << "lblHomeOf" << QRect(16, 172, 397, 19);
    QTest::newRow("lblCredit") << "lblCredit" << QRect(156, 204, 0, 0);
    QTest::newRow("lblNotice") << "lblNotice" << QRect(42, 220, 343, 14);
    QTest::newRow("cmdOK") << "cmdOK" << QRect(340, 248, 75, 25);
    QTest::newRow("chkShowScreen") << "chkShowScreen" << QRect(4, 261, 229, 17);
}

void AboutScreenTest::partsStandWhereTheScreenPutsThem() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    AboutSeams seams;
    TDlgAbout dialog(seams.services);
    // The dialog's size is fixed whatever part a row checks.
    QCOMPARE(dialog.size(), QSize(427, 278));
    const QWidget* part = dialog.findChild<QWidget*>(name);
    QVERIFY(part);
    // Rows such as lblVersion, QRect(288,67,0,0), are empty, so only their top-left is compared
    // and their size is left free.
    if (geometry.isEmpty())
        QCOMPARE(part->pos(), geometry.topLeft());
    else
        QCOMPARE(part->geometry(), geometry);
    // Every part, the ones with a free size included, must lie wholly inside the dialog.
    QVERIFY(dialog.rect().contains(part->geometry()));
}

void AboutScreenTest::opensWithItsCaptionVersionAndChoice_data() {
    QTest::addColumn<bool>("showSplash");
    QTest::newRow("shown at start-up") << true;
    QTest::newRow("not shown at start-up") << false;
}

void AboutScreenTest::opensWithItsCaptionVersionAndChoice() {
    QFETCH(bool, showSplash);
    AboutSeams seams;
    // Set before the dialog is built, so the check box's first state can come only from this
    // value.
    seams.showSplash = showSplash;
    TDlgAbout dialog(seams.services);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Vexlet: About"));
    QCOMPARE(dialog.lblVersion->text(), QStringLiteral("3.7"));
    QCOMPARE(dialog.ProductName->text(), QStringLiteral("Vexlet"));
    QCOMPARE(dialog.lblURL->text(), QStringLiteral("tovingames.com/vexlet"));
    QCOMPARE(dialog.chkShowScreen->isChecked(), showSplash);
    // The link starts unhighlighted, before any pointer has moved.
    QVERIFY(!dialog.LinkHighlighted());
}

void AboutScreenTest::showsTheEmblemStretched() {
    QTemporaryDir dir;
    // The emblem is 64x64 but its place is 65x57, so a stretched drawing must reach the place's
    // last pixel (64,56); an unstretched one would leave that pixel in the background.
    QImage emblem(64, 64, QImage::Format_RGB32);
    emblem.fill(Qt::darkCyan);
    const QString file = dir.filePath(QStringLiteral("vexlet.png"));
    QVERIFY(emblem.save(file));
    AboutSeams seams;
    seams.services.EmblemFile = file;
    TDlgAbout dialog(seams.services);
    // The pixmap keeps the file's size; the stretching comes from the label's scaled contents.
    QCOMPARE(dialog.ProgramIcon->pixmap().size(), QSize(64, 64));
    QVERIFY(dialog.ProgramIcon->hasScaledContents());
    const QImage shown = dialog.ProgramIcon->grab().toImage();
    QCOMPARE(shown.size(), QSize(65, 57));
    QCOMPARE(QColor(shown.pixel(64, 56)), QColor(Qt::darkCyan));
}

void AboutScreenTest::promotionalLinesCycleInTheHomeColours() {
    AboutSeams seams;
    // The six draws equal the six expected colours, one per line shown including the first, while
    // the line order 1,2,3,0,1,2 takes no draw of its own.
    seams.random.draws = {5, 0, 1, 2, 3, 4};
    TDlgAbout dialog(seams.services);
    // The line changes every 4000 ms, and the timer is already running once the dialog is built.
    QCOMPARE(dialog.tmrFlash->interval(), 4000);
    QVERIFY(dialog.tmrFlash->isActive());
    const int order[] = {1, 2, 3, 0, 1, 2};
    const int colours[] = {5, 0, 1, 2, 3, 4};
    for (int i = 0; i < 6; ++i) {
        // The first pass checks the state right after construction; each later pass emits timeout
        // directly, so the tick's slot runs at once instead of after four seconds.
        if (i > 0)
            QMetaObject::invokeMethod(dialog.tmrFlash, "timeout"); // one tick
        // The index steps by one and wraps from 3 back to 0.
        QCOMPARE(dialog.HomeLineIndex(), order[i]);
        QCOMPARE(dialog.lblHomeOf->text(), TDlgAbout::HomeLines[size_t(order[i])]);
        QCOMPARE(dialog.lblHomeOf->palette().color(QPalette::WindowText),
                 TDlgAbout::HomeColours[size_t(colours[i])]);
    }
    // The lines are the screen's own and fit their label.
    for (const QString& line : TDlgAbout::HomeLines)
        QVERIFY2(dialog.lblHomeOf->fontMetrics().horizontalAdvance(line) <=
                     dialog.lblHomeOf->width(),
                 qPrintable(line));
}

void AboutScreenTest::linkHighlightFollowsThePointer_data() {
    QTest::addColumn<QStringList>("path"); // parts the pointer moves over, in turn
    QTest::addColumn<bool>("highlighted");
    QTest::newRow("onto the link") << QStringList{"lblURL"} << true;
    // Moving onto neighbouring labels and the link's frame keeps the highlight; only the
    // background or the outer frame clears it.
    QTest::newRow("link, then a neighbouring label")
        << QStringList{"lblURL", "Label3", "Shape3", "lblHomeOf"} << true;
    QTest::newRow("link, then the background") << QStringList{"lblURL", "background"} << false;
    QTest::newRow("link, then the frame") << QStringList{"lblURL", "Shape3", "Bevel1"} << false;
    QTest::newRow("background only") << QStringList{"background"} << false;
}

void AboutScreenTest::linkHighlightFollowsThePointer() {
    QFETCH(QStringList, path);
    QFETCH(bool, highlighted);
    AboutSeams seams;
    TDlgAbout dialog(seams.services);
    for (const QString& name : path) {
        // "background" stands for the dialog itself, under all its parts.
        if (name == QLatin1String("background")) {
            MoveOver(&dialog);
        } else if (name == QLatin1String("Bevel1")) {
            // The frame lets the pointer through to what lies under it: the background.
            QVERIFY(dialog.Bevel1->testAttribute(Qt::WA_TransparentForMouseEvents));
            // A real pointer over the frame would reach the dialog beneath it, so the move is sent
            // to the dialog.
            MoveOver(&dialog);
        } else {
            MoveOver(dialog.findChild<QWidget*>(name));
        }
    }
    QCOMPARE(dialog.LinkHighlighted(), highlighted);
    const QFont font = dialog.lblURL->font();
    // The link is bold in both states; only its underline and colour follow the pointer, blue
    // (0,0,255) when highlighted and black otherwise.
    QVERIFY(font.bold());
    QCOMPARE(font.underline(), highlighted);
    QCOMPARE(dialog.lblURL->palette().color(QPalette::WindowText),
             highlighted ? QColor(0, 0, 255) : QColor(0, 0, 0));
}

void AboutScreenTest::clickingTheLinkOpensItUnderABusyCursor_data() {
    QTest::addColumn<bool>("browserOpens");
    QTest::newRow("a browser opens it") << true;
    QTest::newRow("no browser is set up") << false;
}

void AboutScreenTest::clickingTheLinkOpensItUnderABusyCursor() {
    QFETCH(bool, browserOpens);
    AboutSeams seams;
    seams.browserOpens = browserOpens;
    TDlgAbout dialog(seams.services);
    QTest::mouseClick(dialog.lblURL, Qt::LeftButton);
    // Exactly one address is opened, the full https form with its trailing slash, though the label
    // shows it without scheme or slash.
    QCOMPARE(seams.opened, QList<QUrl>{QUrl(QStringLiteral("https://tovingames.com/vexlet/"))});
    // The OpenUrl seam sampled the override cursor while it ran: it was the wait cursor.
    QCOMPARE(seams.cursorWhileOpening, std::optional<Qt::CursorShape>(Qt::WaitCursor));
    // The override cursor is gone afterwards in both rows, the failed opening included.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr); // back to normal, though it failed
    // The label's own cursor is still the pointing hand.
    QCOMPARE(dialog.lblURL->cursor().shape(), Qt::PointingHandCursor);
    // Without a browser the player is told where to go.
    QCOMPARE(seams.prompts.shown.size(), browserOpens ? 0 : 1);
    // With no browser, the single prompt must carry the full address.
    if (!browserOpens)
        QVERIFY(
            seams.prompts.shown[0].text.contains(QStringLiteral("https://tovingames.com/vexlet/")));
}

void AboutScreenTest::makerAgreesWithThePackage() {
    // The address is the game's page the metainfo names; the lines name the same maker.
    QFile metainfo(qEnvironmentVariable("VEXLET_SOURCE_DIR") +
                   QStringLiteral("/packaging/com.tovingames.Vexlet.metainfo.xml"));
    // The test reads the metainfo from the tree named by VEXLET_SOURCE_DIR, so that variable must
    // point at the source folder.
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QByteArray xml = metainfo.readAll();
    // The metainfo is searched byte for byte, so any change of spacing or attributes in that
    // element fails the check.
    QVERIFY(xml.contains("<url type=\"homepage\">" + MakerWebAddress.toUtf8() + "</url>"));
    QVERIFY(xml.contains("<developer_name>Tovin Games</developer_name>"));
    AboutSeams seams;
    TDlgAbout dialog(seams.services);
    QVERIFY(dialog.Label2->text().contains(QStringLiteral("Tovin Games")));
    QVERIFY(dialog.lblCredit->text().contains(QStringLiteral("Tovin Games")));
    // The address must fit its label in the label's own font.
    QVERIFY(dialog.lblURL->fontMetrics().horizontalAdvance(dialog.lblURL->text()) <=
            dialog.lblURL->width());
}

void AboutScreenTest::checkBoxSetsTheChoiceAtOnce() {
    AboutSeams seams;
    TDlgAbout dialog(seams.services);
    // showSplash starts true and the services hold a pointer to it, so one click must clear it at
    // once, without closing the dialog.
    QTest::mouseClick(dialog.chkShowScreen, Qt::LeftButton);
    QVERIFY(!seams.showSplash);
    // Space on the check box writes through the same way, setting it back to true.
    QTest::keyClick(dialog.chkShowScreen, Qt::Key_Space);
    QVERIFY(seams.showSplash);
}

void AboutScreenTest::enterClosesEscDoesNotF1OpensItsTopic() {
    AboutSeams seams;
    bool stillOpenAfterEsc = false;
    // ShowAbout blocks in a modal loop; this zero-delay timer fires once that loop runs and finds
    // the dialog as the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TDlgAbout*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QTest::keyClick(dialog->chkShowScreen, Qt::Key_F1);
        QTest::keyClick(dialog->cmdOK, Qt::Key_Escape);
        // Esc must leave the dialog showing; this is read before Return is pressed.
        stillOpenAfterEsc = dialog->isVisible();
        // Return closes the dialog, which lets ShowAbout return.
        QTest::keyClick(dialog->cmdOK, Qt::Key_Return);
    });
    // Closes any modal window still open after five seconds, so a Return that fails to close the
    // dialog ends the test instead of hanging it.
    QTimer::singleShot(5000, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    ShowAbout(nullptr, seams.services);
    QVERIFY(stillOpenAfterEsc);
    // F1, pressed on the check box, opened help topic 2.
    QCOMPARE(seams.help.OpenTopic(), QStringLiteral("topic2"));
}

QTEST_MAIN(AboutScreenTest)
#include "AboutScreenTest.moc"
