/*
 * Tests the intrusive TKelList and several small helpers. Append takes ownership from a unique_ptr
 * and returns the raw node. Remove, RemoveFirst and RemoveLast unlink a node and hand ownership
 * back without freeing it, while Clear and the destructor free every node. CountedNode counts
 * destructions through a shared int, so the tests can see exactly when nodes are freed. The
 * remaining slots check TrimLeadingBlanks, ContainsStr, the rectangle helpers and RV8Banding's
 * segment arithmetic.
 */
#include "KelGeometry.h"
#include "KelHelpers.h"
#include "KelList.h"
#include "RV8Banding.h"

#include <QTest>

#include <vector>

namespace {

// Each destructor increments the counter the test owns, so the counter must outlive every node.
struct CountedNode : TKelNode {
    explicit CountedNode(int* freed, int tag = 0) : Freed(freed), Tag(tag) {}
    ~CountedNode() override { ++*Freed; }
    int* Freed;
    int Tag;
};

// Walks the list both ways and checks the links agree with Count.
void CheckInvariants(const TKelList& list) {
    // An empty list must have both ends null, and a non-empty list neither.
    QCOMPARE(list.First() == nullptr, list.Count() == 0);
    QCOMPARE(list.Last() == nullptr, list.Count() == 0);
    int forward = 0;
    const TKelNode* last = nullptr;
    // Next(nullptr) yields the first node. Each node's Prev must be the node visited before it,
    // and the walk must end on Last.
    for (const TKelNode* n = list.Next(nullptr); n; n = list.Next(n)) {
        QCOMPARE(n->Prev(), last);
        last = n;
        ++forward;
    }
    QCOMPARE(forward, list.Count());
    QCOMPARE(last, list.Last());
}

std::vector<int> Tags(const TKelList& list) {
    std::vector<int> tags;
    for (const TKelNode* n = list.Next(nullptr); n; n = list.Next(n))
        tags.push_back(static_cast<const CountedNode*>(n)->Tag);
    return tags;
}

} // namespace

class TestEngineList : public QObject {
    Q_OBJECT
private slots:
    void AppendAndUnlinkKeepLinksConsistent() {
        int freed = 0;
        TKelList list;
        // Appending null returns null and leaves the list unchanged; removing from an empty list
        // returns an empty pointer.
        QCOMPARE(list.Append(nullptr), nullptr);
        QCOMPARE(list.Count(), 0);
        QCOMPARE(list.Next(nullptr), nullptr);
        QVERIFY(!list.RemoveFirst());
        QVERIFY(!list.RemoveLast());
        QVERIFY(!list.Remove(nullptr));
        QCOMPARE(list.Count(), 0);

        std::vector<TKelNode*> nodes;
        for (int tag = 1; tag <= 4; ++tag)
            nodes.push_back(list.Append(std::make_unique<CountedNode>(&freed, tag)));
        CheckInvariants(list);
        QCOMPARE(Tags(list), (std::vector<int>{1, 2, 3, 4}));
        QVERIFY(list.Contains(nodes[2]));

        list.Remove(nullptr);
        QCOMPARE(list.Count(), 4);

        // Remove returns the node itself with both links cleared, so it can be relinked safely.
        auto middle = list.Remove(nodes[1]);
        QCOMPARE(middle.get(), nodes[1]);
        QCOMPARE(middle->Next(), nullptr);
        QCOMPARE(middle->Prev(), nullptr);
        QVERIFY(!list.Contains(nodes[1]));
        CheckInvariants(list);
        QCOMPARE(Tags(list), (std::vector<int>{1, 3, 4}));

        auto first = list.RemoveFirst();
        auto last = list.RemoveLast();
        QCOMPARE(first.get(), nodes[0]);
        QCOMPARE(last.get(), nodes[3]);
        CheckInvariants(list);
        QCOMPARE(freed, 0); // unlinking hands nodes back without freeing them

        // Removing the only node must reset both First and Last to null.
        auto only = list.Remove(nodes[2]);
        QCOMPARE(list.Count(), 0);
        QCOMPARE(list.First(), nullptr);
        QCOMPARE(list.Last(), nullptr);
        QCOMPARE(only->Next(), nullptr);
        QCOMPARE(only->Prev(), nullptr);

        // An unlinked node can go into another list.
        TKelList other;
        other.Append(std::move(only));
        QCOMPARE(other.Count(), 1);
        CheckInvariants(other);
    }

    // Clear frees all five nodes yet leaves the list usable. The list's destructor then frees the
    // two added later, for a total of 7.
    void ClearAndDestructionFreeEveryNode() {
        int freed = 0;
        {
            TKelList list;
            for (int i = 0; i < 5; ++i)
                list.Append(std::make_unique<CountedNode>(&freed, i));
            list.Clear();
            QCOMPARE(freed, 5);
            CheckInvariants(list);
            list.Append(std::make_unique<CountedNode>(&freed, 9));
            list.Append(std::make_unique<CountedNode>(&freed, 10));
            CheckInvariants(list);
            QCOMPARE(Tags(list), (std::vector<int>{9, 10}));
        }
        QCOMPARE(freed, 7);
    }

    // The rows show that leading spaces, tabs and control bytes are dropped. Bytes above 0x7F and
    // anything after the first kept byte, trailing blanks included, stay.
    void TrimLeadingBlanks_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("trimmed");
        QTest::newRow("plain") << QByteArray("abc") << QByteArray("abc");
        QTest::newRow("leading blanks and controls")
            << QByteArray(" \t\x01 ab c ") << QByteArray("ab c ");
        QTest::newRow("only blanks") << QByteArray(" \t\r\n\x1f ") << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("high bytes stay") << QByteArray("\xa0x") << QByteArray("\xa0x");
    }
    void TrimLeadingBlanks() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, trimmed);
        QCOMPARE(QByteArray::fromStdString(::TrimLeadingBlanks(text.toStdString())), trimmed);
    }

    // The first argument is searched for in the second, with case significant. An empty needle
    // never matches, and a needle longer than the text cannot match.
    void ContainsStr() {
        QVERIFY(::ContainsStr("dev/fact", "/home/x/dev/fact/bin"));
        QVERIFY(!::ContainsStr("Dev/Fact", "/home/x/dev/fact/bin"));
        QVERIFY(!::ContainsStr("", "anything"));
        QVERIFY(!::ContainsStr("", ""));
        QVERIFY(!::ContainsStr("long", "lon"));
    }

    void GeometryHelpers() {
        QCOMPARE(IntMin(-3, 2), -3);
        QCOMPARE(IntMax(-3, 2), 2);
        // RectAt moves the rect so its top-left lands on the point and keeps its size: 30 wide and
        // 50 tall from (-5,3) ends at (25,53).
        QCOMPARE(RectAt(TRect{10, 20, 40, 70}, TPoint{-5, 3}), (TRect{-5, 3, 25, 53}));
        QCOMPARE(RectAt(TRect{7, 7, 7, 7}, TPoint{1, 2}), (TRect{1, 2, 1, 2}));
        QCOMPARE(IntersectRect({0, 0, 10, 10}, {5, 5, 20, 20}), (TRect{5, 5, 10, 10}));
        // Rects that only share an edge give an empty rect, and so does an inverted rect.
        QCOMPARE(IntersectRect({0, 0, 10, 10}, {10, 0, 20, 10}), TRect{});
        QCOMPARE(IntersectRect({10, 10, 0, 0}, {0, 0, 20, 20}), TRect{});
    }

    // LineBytes rounds the width up to a multiple of 4 (3 to 4, 255 to 256). The lines are spread
    // so the last segment is never longer than the others: 131 lines in three segments are 44 + 44
    // + 43.
    void Banding_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("lineBytes");
        QTest::addColumn<int>("segments");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("lastLines");
        QTest::newRow("640x480") << 640 << 480 << 640 << 5 << 96 << 96;
        QTest::newRow("3x2") << 3 << 2 << 4 << 1 << 2 << 2;
        QTest::newRow("1x1") << 1 << 1 << 4 << 1 << 1 << 1;
        QTest::newRow("exactly one full segment") << 255 << 255 << 256 << 1 << 255 << 255;
        QTest::newRow("one line more") << 256 << 256 << 256 << 2 << 128 << 128;
        QTest::newRow("uneven last") << 100 << 1000 << 100 << 2 << 500 << 500;
        QTest::newRow("short last") << 1000 << 131 << 1000 << 3 << 44 << 43;
        QTest::newRow("widest") << 65280 << 3 << 65280 << 3 << 1 << 1;
    }
    void Banding() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, lineBytes);
        QFETCH(int, segments);
        QFETCH(int, lines);
        QFETCH(int, lastLines);
        const auto w = static_cast<std::uint16_t>(width);
        const auto h = static_cast<std::uint16_t>(height);
        QCOMPARE(int(RV8Banding::LineBytes(w)), lineBytes);
        QCOMPARE(int(RV8Banding::SegmentCount(w, h)), segments);
        QCOMPARE(int(RV8Banding::LinesPerSegment(w, h)), lines);
        QCOMPARE(int(RV8Banding::SegmentLines(w, h, segments - 1)), lastLines);
        // An index one past the last segment yields 0 lines.
        QCOMPARE(int(RV8Banding::SegmentLines(w, h, segments)), 0);
        std::uint32_t total = 0;
        for (int i = 0; i < segments; ++i) {
            // Every segment must stay within MaxSegmentBytes, and the segment line counts must add
            // up to the height.
            QVERIFY(RV8Banding::SegmentBytes(w, h, i) <= RV8Banding::MaxSegmentBytes);
            total += RV8Banding::SegmentLines(w, h, i);
        }
        QCOMPARE(int(total), height);
    }

    void BandingRefusesWhatCannotBeStored() {
        QVERIFY(!RV8Banding::HasBands(0, 10));
        QVERIFY(!RV8Banding::HasBands(10, 0));
        QVERIFY(!RV8Banding::HasBands(65281, 1)); // a line longer than a segment
        QCOMPARE(RV8Banding::SegmentCount(65281, 1), 0u);
        QVERIFY(RV8Banding::Storable(65280, 255));
        QVERIFY(!RV8Banding::Storable(65280, 256)); // 256 segments do not fit the count byte
    }
};

QTEST_GUILESS_MAIN(TestEngineList)
#include "tst_engine_list.moc"
