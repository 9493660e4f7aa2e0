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

// A program folder with the shipped library and marker, or with the library damaged or missing.
void MakeProgramFolder(const QString& folder, const QString& library) {
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(Shipped + QStringLiteral("/cursor.png"),
                        folder + QStringLiteral("/cursor.png")));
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
        const QString program = root.filePath(QStringLiteral("program")) + QLatin1Char('/');
        const QString other = root.filePath(QStringLiteral("other")) + QLatin1Char('/');
        MakeProgramFolder(program, library);
        MakeProgramFolder(other, QStringLiteral("shipped"));

        StartUpWarmUp warmUp(program);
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
        QCOMPARE(warmUp.TakeColumnMarker(program), ColumnMarkerPicture(program));

        // Once only: a second window reads for itself.
        QVERIFY(!warmUp.TakeImageLibrary(program + QStringLiteral("vexlet.rv8")).Library);
        QVERIFY(warmUp.TakeColumnMarker(program).isNull());

        warmUp.ApplicationStarted();
        warmUp.Finish();
    }
};

QTEST_MAIN(StartUpWarmUpTest)
#include "StartUpWarmUpTest.moc"
