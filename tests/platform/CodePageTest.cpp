/*
 * Checks the single-byte code page in both directions: every byte value must decode to one UTF-16
 * unit and encode back unchanged, and the high range must follow Windows-1252, with its undefined
 * bytes kept as the C1 controls of the same number. Text the page cannot hold must encode as
 * question marks, and CanEncode must report false for it.
 */
#include "platform/CodePage.h"

#include <QTest>

class CodePageTest : public QObject {
    Q_OBJECT

private slots:
    // Decoding all 256 bytes at once must give exactly 256 units that encode back to the same
    // array, and the single-byte ToUnicode overload must agree with the bulk result at every
    // position.
    void EveryByteRoundTrips() {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(static_cast<char>(b));
        const QString text = CodePage::ToUnicode(all);
        QCOMPARE(text.size(), 256);
        QVERIFY(CodePage::CanEncode(text));
        QCOMPARE(CodePage::FromUnicode(text), all);
        for (int b = 0; b < 256; ++b)
            QCOMPARE(CodePage::ToUnicode(static_cast<unsigned char>(b)), text[b].unicode());
    }

    void MapsTheHighControlsAsWindows_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("unicode");
        QTest::newRow("euro") << 0x80 << 0x20AC;
        // Undefined bytes such as 0x81 decode to the code point of the same number, which is what
        // lets EveryByteRoundTrips pass for them.
        QTest::newRow("undefined 81") << 0x81 << 0x0081;
        QTest::newRow("low quote") << 0x82 << 0x201A;
        QTest::newRow("ellipsis") << 0x85 << 0x2026;
        QTest::newRow("undefined 8D") << 0x8D << 0x008D;
        QTest::newRow("Z caron") << 0x8E << 0x017D;
        QTest::newRow("undefined 8F") << 0x8F << 0x008F;
        QTest::newRow("undefined 90") << 0x90 << 0x0090;
        QTest::newRow("right quote") << 0x92 << 0x2019;
        QTest::newRow("em dash") << 0x97 << 0x2014;
        QTest::newRow("trade mark") << 0x99 << 0x2122;
        QTest::newRow("undefined 9D") << 0x9D << 0x009D;
        QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
        QTest::newRow("no-break space") << 0xA0 << 0x00A0;
        QTest::newRow("e acute") << 0xE9 << 0x00E9;
        QTest::newRow("y diaeresis") << 0xFF << 0x00FF;
    }
    void MapsTheHighControlsAsWindows() {
        QFETCH(int, byte);
        QFETCH(int, unicode);
        QCOMPARE(int(CodePage::ToUnicode(static_cast<unsigned char>(byte))), unicode);
        QCOMPARE(CodePage::FromUnicode(QString(QChar(unicode))),
                 QByteArray(1, static_cast<char>(byte)));
    }

    void WhatItCannotHoldBecomesAQuestionMark_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("latin extended") << QString::fromUtf8("Āb") << QByteArray("?b");
        QTest::newRow("greek") << QString::fromUtf8("αβ") << QByteArray("??");
        // U+0080 cannot be encoded because byte 0x80 already stands for the euro sign, so the
        // character of the same number has no byte left.
        QTest::newRow("C1 control the table replaced") << QString(QChar(0x0080)) << QByteArray("?");
        // A character outside the basic plane is two UTF-16 units, yet it must come out as a
        // single question mark.
        QTest::newRow("outside the basic plane is one mark")
            << QString::fromUtf8("a\U0001F600b") << QByteArray("a?b");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
    }
    void WhatItCannotHoldBecomesAQuestionMark() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(CodePage::FromUnicode(text), bytes);
        QVERIFY(!CodePage::CanEncode(text));
    }
};

QTEST_GUILESS_MAIN(CodePageTest)
#include "CodePageTest.moc"
