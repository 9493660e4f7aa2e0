// A round played from the keyboard while the real screen reader listens: Xvfb, a private
// session bus, the accessibility bus, a speech server whose voice writes every utterance to a
// file, and the game on a one-phrase book. What the player would hear is read from that file.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char* const Tools[] = {"Xvfb", "xdotool", "dbus-run-session", "orca", "speech-dispatcher"};

QString Script(const char* name) {
    return QStringLiteral(VEXLET_E2E_DIR "/") + QLatin1String(name);
}

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT
private slots:
    void RoundIsHeard();
};

void ScreenReaderTest::RoundIsHeard() {
    for (const char* tool : Tools)
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("needs %1").arg(QLatin1String(tool))));
    if (!QFile::exists(QStringLiteral("/usr/libexec/at-spi-bus-launcher")) ||
        !QFile::exists(QStringLiteral("/usr/lib/speech-dispatcher-modules/sd_generic")))
        QSKIP("needs at-spi2-core and speech-dispatcher's generic module");
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QProcess session;
    session.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    session.start(QStringLiteral("dbus-run-session"),
                  {QStringLiteral("--"), Script("screen-reader-session.sh"), work.path(),
                   Script("screen-reader-round.sh"), work.path(),
                   QStringLiteral(VEXLET_GAME_PATH)});
    QVERIFY(session.waitForStarted());
    if (!session.waitForFinished(180000)) {
        session.kill();
        session.waitForFinished();
        QFAIL("the session did not end in time");
    }
    QFile file(work.path() + QStringLiteral("/speech.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The speech server breaks sentences into lines; the transcript reads as one text.
    const QString heard = QString::fromUtf8(file.readAll()).simplified();
    qInfo().noquote() << heard;
    for (const char* said :
         {"Press Enter to start a round, F1 for help.", "New phrase: 6 letters in 2 words.",
          "column 2 of 7,", "column 1 of 7,", "row 1 of 3,",
          "Answer row:", "Hint: B in column 1, locked.", "8 hints left.", "Solved: Big cat.",
          "points.", "Score ", "One minute left.", "Round over. The phrase was: Big cat."})
        QVERIFY2(heard.contains(QLatin1String(said)), said);
    // A letter the column does not hold, chosen once its letters were read.
    QVERIFY(heard.contains(QRegularExpression(QStringLiteral("no [a-z] here\\."))));
}

QTEST_MAIN(ScreenReaderTest)
#include "ScreenReaderTest.moc"
