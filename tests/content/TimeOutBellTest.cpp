/*
 * Checks the bell sound in wav/ding2.wav. initTestCase reads the file once into wav_ and decodes
 * everything past the 44-byte header into samples_ as little-endian 16-bit values, which all the
 * tests share. The tests check the header fields, the length and peak, and how the loudness
 * decays. They also check that running wavforge again into a temporary directory writes the same
 * bytes.
 */
#include "ContentFiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdint>
#include <vector>

class TimeOutBellTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void HeaderDescribesMonoPcm();
    void IsShortAndNeverClips();
    void RingsThenDiesAway();
    void SameBytesOnEveryRun();

private:
    QByteArray wav_;
    std::vector<std::int16_t> samples_;
};

namespace {

// Reads size bytes starting at at as an unsigned little-endian number by walking from the last
// byte back, so bytes 01 02 give 0x0201. The caller keeps at + size within bytes.
std::uint32_t Little(const QByteArray& bytes, int at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// Root mean square of count samples starting at from. count must be nonzero and the range must lie
// within samples.
double Rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(count));
}

} // namespace

void TimeOutBellTest::initTestCase() {
    wav_ = ReadAll(ProgramFile(QStringLiteral("wav/ding2.wav")));
    QVERIFY2(wav_.size() > 44, "wav/ding2.wav is missing or empty");
    // The loop stops one byte short of the end, so a trailing odd byte is dropped instead of read
    // past.
    for (int at = 44; at + 1 < wav_.size(); at += 2)
        samples_.push_back(static_cast<std::int16_t>(Little(wav_, at, 2)));
}

void TimeOutBellTest::HeaderDescribesMonoPcm() {
    QCOMPARE(wav_.mid(0, 4), QByteArray("RIFF"));
    // The RIFF size field counts everything after its own 8 bytes of tag and size.
    QCOMPARE(Little(wav_, 4, 4), std::uint32_t(wav_.size() - 8));
    QCOMPARE(wav_.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(Little(wav_, 16, 4), 16u);    // format chunk size
    QCOMPARE(Little(wav_, 20, 2), 1u);     // PCM
    QCOMPARE(Little(wav_, 22, 2), 1u);     // mono
    QCOMPARE(Little(wav_, 24, 4), 44100u); // samples per second
    QCOMPARE(Little(wav_, 28, 4), 88200u); // bytes per second
    QCOMPARE(Little(wav_, 32, 2), 2u);     // block align
    QCOMPARE(Little(wav_, 34, 2), 16u);    // bits per sample
    QCOMPARE(wav_.mid(36, 4), QByteArray("data"));
    QCOMPARE(Little(wav_, 40, 4), std::uint32_t(wav_.size() - 44));
}

void TimeOutBellTest::IsShortAndNeverClips() {
    const double seconds = static_cast<double>(samples_.size()) / 44100.0;
    QVERIFY2(seconds > 0.3 && seconds < 1.0, qPrintable(QString::number(seconds)));
    int peak = 0;
    for (std::int16_t s : samples_)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    QVERIFY2(peak < 32767, "the bell reaches full scale");
    QVERIFY2(peak > 16000, "the bell is too quiet to notice");
}

// A struck bell: silent at the very first and last sample (no click), loudest near the strike,
// and each stretch quieter than the one before it but one (the shimmer makes it pulse gently).
void TimeOutBellTest::RingsThenDiesAway() {
    QVERIFY(std::abs(samples_.front()) < 200);
    QCOMPARE(samples_.back(), std::int16_t(0));
    const std::size_t window = 4410; // 0.1 s
    std::vector<double> levels;
    // Only whole 0.1 s windows are measured; a final partial stretch is left out.
    for (std::size_t from = 0; from + window <= samples_.size(); from += window)
        levels.push_back(Rms(samples_, from, window));
    QVERIFY(levels.size() >= 5);
    for (std::size_t i = 2; i < levels.size(); ++i)
        QVERIFY2(levels[i] < levels[i - 2], qPrintable(QString("window %1 is not quieter").arg(i)));
    QVERIFY(levels.back() < 0.3 * levels.front());
}

void TimeOutBellTest::SameBytesOnEveryRun() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString again = dir.filePath(QStringLiteral("ding2.wav"));
    QCOMPARE(QProcess::execute(ProgramFile(QStringLiteral("wavforge")), {again}), 0);
    QCOMPARE(ReadAll(again), wav_);
}

QTEST_GUILESS_MAIN(TimeOutBellTest)
#include "TimeOutBellTest.moc"
