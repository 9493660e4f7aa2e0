// The start reads the image library and the column marker on a thread of its own and hands them to
// the window. It must hand over what the window would have read, once, and only for the folder it
// read; what it could not read, the window reads (and reports) for itself.
#include "StartUpWarmUp.h"
#include "CursorPicture.h"
#include "RV8Lib.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Shipped = QStringLiteral(VEXLET_PROGRAM_FOLDER);

// A program folder with the shipped library, or with it damaged or missing, and a marker of its own
// that differs from the built-in one, so a marker that was not read from the folder shows.
void MakeProgramFolder(const QString& folder, const QString& library) {
    QVERIFY(QDir().mkpath(folder));
    QImage marker = ColumnMarkerFromTable();
    marker.setPixel(0, 0, qRgb(0, 0, 255));
    QVERIFY(marker.save(folder + QStringLiteral("/cursor.png"), "PNG"));
    const QString file = folder + QStringLiteral("/vexlet.rv8");
    if (library == QLatin1String("shipped")) {
        QVERIFY(QFile::copy(Shipped + QStringLiteral("/vexlet.rv8"), file));
    } else if (library == QLatin1String("damaged")) {
        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("RV8 but nothing after");
    }
}

} // namespace

class StartUpWarmUpTest : public QObject {
    Q_OBJECT

private slots:
    void HandsOverWhatTheFolderHolds_data() {
        QTest::addColumn<QString>("library");
        QTest::newRow("shipped library") << "shipped";
        QTest::newRow("damaged library") << "damaged";
        QTest::newRow("missing library") << "missing";
    }

    void HandsOverWhatTheFolderHolds() {
        QFETCH(QString, library);
        QTemporaryDir root;
        // The start names the folder without a closing separator, the window with one.
        const QString started = root.filePath(QStringLiteral("program"));
        const QString program = started + QLatin1Char('/');
        const QString other = root.filePath(QStringLiteral("other")) + QLatin1Char('/');
        MakeProgramFolder(program, library);
        MakeProgramFolder(other, QStringLiteral("shipped"));

        StartUpWarmUp warmUp(started);
        QVERIFY(!warmUp.TakeImageLibrary(other + QStringLiteral("vexlet.rv8")).Library);
        QVERIFY(warmUp.TakeColumnMarker(other).isNull());

        {
            PreparedLibrary handed =
                warmUp.TakeImageLibrary(program + QStringLiteral("vexlet.rv8"));
            QCOMPARE(handed.Library != nullptr, library == QLatin1String("shipped"));
            if (handed.Library) {
                TRV8Library own;
                own.LoadLibraryFile((program + QStringLiteral("vexlet.rv8")).toStdString(), true);
                QCOMPARE(handed.Library->FileSize(), own.FileSize());
                QVERIFY(handed.Library->ReadOnly());
                // The first window's pictures come decoded, and are the window's alone once the
                // start has let go of them.
                TImageNode* tile = handed.Library->FindLoadedImage("tile");
                QVERIFY(tile && tile->ImageData);
                TRV8Library& library = *handed.Library;
                const std::unique_ptr<TRV8Library> keep = std::move(handed.Library);
                QCOMPARE(library.AcquireImage("tile"), tile);
                handed = PreparedLibrary();
                QCOMPARE(tile->UseCount, 1);
                library.ReleaseImage(tile);
                QVERIFY(!library.FindLoadedImage("tile"));
            }
        }
        const QImage marker = warmUp.TakeColumnMarker(program);
        QCOMPARE(marker, ColumnMarkerPicture(program));
        QVERIFY(marker != ColumnMarkerFromTable());

        // Once only: a second window reads for itself.
        QVERIFY(!warmUp.TakeImageLibrary(program + QStringLiteral("vexlet.rv8")).Library);
        QVERIFY(warmUp.TakeColumnMarker(program).isNull());

        warmUp.ApplicationStarted();
        warmUp.Finish();
    }

    // On a German desktop the window opens the German pictures: those are what the start reads.
    void ReadsThePicturesOfTheDesktopsLanguage() {
        QTemporaryDir root;
        const QString program = root.filePath(QStringLiteral("program")) + QLatin1Char('/');
        MakeProgramFolder(program, QStringLiteral("shipped"));
        QVERIFY(QFile::copy(Shipped + QStringLiteral("/vexlet.de.rv8"),
                            program + QStringLiteral("vexlet.de.rv8")));
        const QByteArray savedAll = qgetenv("LC_ALL"), savedLanguage = qgetenv("LANGUAGE");
        qputenv("LC_ALL", "de_DE.UTF-8");
        qunsetenv("LANGUAGE");
        StartUpWarmUp warmUp(program);
        for (const auto& [name, value] :
             {std::pair{"LC_ALL", savedAll}, {"LANGUAGE", savedLanguage}})
            value.isNull() ? (void)qunsetenv(name) : (void)qputenv(name, value);

        QVERIFY(!warmUp.TakeImageLibrary(program + QStringLiteral("vexlet.rv8")).Library);
        QVERIFY(warmUp.TakeImageLibrary(program + QStringLiteral("vexlet.de.rv8")).Library);
        warmUp.ApplicationStarted();
        warmUp.Finish();
    }
};

QTEST_MAIN(StartUpWarmUpTest)
#include "StartUpWarmUpTest.moc"
