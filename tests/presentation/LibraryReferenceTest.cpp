/*
 * Checks that a library reference holder is cleared when the library it points at is destroyed,
 * and that after Set it follows only its new library.
 */
#include "RV8Lib.h"
#include "RV8LibraryReference.h"

#include <QTest>

#include <memory>

class LibraryReferenceTest : public QObject {
    Q_OBJECT
private slots:
    // Closing a library clears the holders set to it, and only those.
    void ClosingALibraryClearsItsHolders() {
        auto first = std::make_unique<TRV8Library>();
        auto second = std::make_unique<TRV8Library>();
        RV8LibraryReference moved(first.get());
        RV8LibraryReference kept(first.get());
        moved.Set(second.get());
        QCOMPARE(moved.Get(), second.get());
        first.reset();
        QVERIFY(kept.Get() == nullptr);
        // The conversion to a library pointer gives the same pointer as Get.
        QCOMPARE(static_cast<TRV8Library*>(moved), second.get());
        second.reset();
        QVERIFY(moved.Get() == nullptr);
    }
};

QTEST_MAIN(LibraryReferenceTest)
#include "LibraryReferenceTest.moc"
