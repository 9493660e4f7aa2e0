// The game's translation sources: every text finished, placeholders kept, access letters apart
// within each dialog, and the painted captions as the pictures carry them. Fails while the
// translators are still at work, listing what is left to do.
#include "ContentFiles.h"
#include "TsCheck.h"

#include <QtTest>

#include <algorithm>

namespace {

// The painted captions in each language, as every part of the game names the buttons.
struct Caption {
    const char* english;
    const char* german;
    const char* french;
    const char* spanish;
};
// Each row is a PictureCaption source text and the German, French and Spanish texts expected for
// it. The row count is also the exact number of PictureCaption messages the check expects.
const Caption Captions[] = {
    {"&Start round", "Runde &starten", "&Lancer la manche", "&Empezar ronda"},
    {"&Next phrase", "&Nächster Satz", "Phrase &suivante", "&Siguiente frase"},
    {"&Exit round", "Runde &beenden", "&Quitter la manche", "&Terminar ronda"},
    {"&Use hint", "&Tipp nutzen", "Prendre un &indice", "Usar &pista"},
    {"&Options", "&Optionen", "&Options", "&Opciones"},
    {"&Help", "&Hilfe", "&Aide", "&Ayuda"},
    {"Hints", "Tipps", "Indices", "Pistas"},
    {"Time", "Zeit", "Temps", "Tiempo"},
    {"Score", "Punkte", "Score", "Puntos"},
    {"Best", "Bestwert", "Meilleur", "Mejor"},
    {"Player", "Spieler", "Joueur", "Jugador"},
    {"Record", "Rekord", "Record", "Récord"},
};

// Any code other than "de" or "fr" falls through to the Spanish text. The UTF-8 decoding keeps
// accented letters such as ä and é intact.
QString CaptionIn(const Caption& caption, const QString& language) {
    const char* text = language == QLatin1String("de")   ? caption.german
                       : language == QLatin1String("fr") ? caption.french
                                                         : caption.spanish;
    return QString::fromUtf8(text);
}

} // namespace

class TranslationFilesTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsFinishedAndSound_data();
    void everyTextIsFinishedAndSound();
    void paintedCaptionsMatchThePictures_data();
    void paintedCaptionsMatchThePictures();
};

void TranslationFilesTest::everyTextIsFinishedAndSound_data() {
    QTest::addColumn<QString>("language");
    // One row per translated language, named by the code that appears in the file name
    // vexlet_<code>.ts.
    for (const char* language : {"de", "fr", "es"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TranslationFilesTest::everyTextIsFinishedAndSound() {
    QFETCH(QString, language);
    const QString path = SourceFile(QStringLiteral("translations/vexlet_%1.ts").arg(language));
    const QByteArray ts = ReadAll(path);
    QVERIFY2(!ts.isEmpty(), qPrintable(path + QStringLiteral(" is missing")));
    QString error;
    const QList<tscheck::Message> messages = tscheck::Read(ts, &error);
    // A parse error fails the test before any content check, because Read returns only the
    // messages it finished before the error.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    // All problems are joined into the failure message, so one run lists the whole remaining work
    // instead of stopping at the first.
    const QStringList problems = tscheck::Problems(messages);
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 problems:\n").arg(problems.size()) +
                                            problems.join(QLatin1Char('\n'))));
}

void TranslationFilesTest::paintedCaptionsMatchThePictures_data() {
    // Reuses the same three language rows.
    everyTextIsFinishedAndSound_data();
}

void TranslationFilesTest::paintedCaptionsMatchThePictures() {
    QFETCH(QString, language);
    const QByteArray ts =
        ReadAll(SourceFile(QStringLiteral("translations/vexlet_%1.ts").arg(language)));
    QVERIFY(!ts.isEmpty());
    // No error pointer is passed here, so a malformed file shows in this test only as missing
    // captions; the parse error itself is reported by everyTextIsFinishedAndSound.
    const auto found = tscheck::Translations(tscheck::Read(ts), QStringLiteral("PictureCaption"));
    QStringList wrong;
    for (const Caption& caption : Captions) {
        const QString english = QString::fromUtf8(caption.english);
        const QString wanted = CaptionIn(caption, language);
        // Linear search by English source. If a source appears twice in the context, only its
        // first entry is compared.
        const auto at = std::find_if(found.begin(), found.end(),
                                     [&](const auto& pair) { return pair.first == english; });
        if (at == found.end())
            wrong.append(english + QStringLiteral(": missing"));
        else if (at->second != wanted)
            wrong.append(QStringLiteral("%1: \"%2\", the pictures carry \"%3\"")
                             .arg(english, at->second, wanted));
    }
    // Mismatches are collected instead of failed one by one, so every wrong caption shows in one
    // report.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    // Counting afterwards catches PictureCaption messages that no table row describes, including
    // repeated sources.
    QCOMPARE(found.size(), qsizetype(std::size(Captions)));
}

QTEST_MAIN(TranslationFilesTest)
#include "TranslationFilesTest.moc"
