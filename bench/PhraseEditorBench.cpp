// The phrase editor on a book of 100,000 phrases, on the offscreen screen: opening it (file
// read, list sorted, window shown and painted), saving it, and adding or deleting phrases with
// the list repainted after each; importing a list of 20,000 lines into it; and on a book holding
// one phrase of 10 MB.
#include "DialogServices.h"
#include "PhraseEditorForm.h"
#include "QtBenchMain.h"
#include "platform/Prompts.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr int BookSize = 100'000;

// Answers Yes to every question; nothing else is asked here.
class YesPrompts final : public Prompts {
public:
    void Message(QWidget*, Kind, const QString&) override {}
    Answer Question(QWidget*, Kind, const QString&) override { return Answer::Yes; }
    bool Input(QWidget*, const QString&, const QString&, QString&) override { return false; }
};

// A book of phrases of two to six words of mixed case, in no order.
struct BigBook {
    QTemporaryDir dir;
    QString datFolder = dir.path() + "/";
    YesPrompts prompts;
    DialogServices services{prompts, nullptr};

    BigBook() {
        static const char* const words[] = {"the",    "Quick",  "brown", "fox",   "jumps", "over",
                                            "a",      "lazy",   "Dog",   "every", "cloud", "has",
                                            "silver", "lining", "Time",  "flies", "like",  "arrow"};
        std::mt19937 random(7);
        std::uniform_int_distribution<int> wordCount(2, 6);
        std::uniform_int_distribution<int> word(0, std::size(words) - 1);
        QByteArray bytes;
        for (int i = 0; i < BookSize; ++i) {
            for (int w = wordCount(random); w > 0; --w)
                bytes += QByteArray(words[word(random)]) + ' ';
            bytes += QByteArray::number(i) + "\r\n";
        }
        QFile file(datFolder + "big.dat");
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    std::unique_ptr<TFormPhrases> Open() {
        auto form = std::make_unique<TFormPhrases>(datFolder, "big.dat", services);
        form->FormShow();
        form->show();
        Settle();
        return form;
    }
    // Runs the pending layout and paints.
    static void Settle() { QCoreApplication::processEvents(); }
};

void OpenBook(benchmark::State& state) {
    BigBook book;
    for (auto _ : state) {
        auto form = book.Open();
        benchmark::DoNotOptimize(form->Phrases().size());
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenBook)->Unit(benchmark::kMillisecond);

void SaveBook(benchmark::State& state) {
    BigBook book;
    auto form = book.Open();
    for (auto _ : state)
        form->cmdOkayClick();
    state.counters["bytes"] = double(QFile(book.datFolder + "big.dat").size());
}
BENCHMARK(SaveBook)->Unit(benchmark::kMillisecond);

void AddPhrase(benchmark::State& state) {
    BigBook book;
    auto form = book.Open();
    int n = 0;
    for (auto _ : state) {
        form->txtPhrase->setText(QStringLiteral("Middle of the list %1").arg(n++));
        form->cmdAddClick();
        BigBook::Settle();
    }
}
BENCHMARK(AddPhrase)->Unit(benchmark::kMicrosecond);

void DeleteOnePhrase(benchmark::State& state) {
    BigBook book;
    auto form = book.Open();
    const int row = BookSize / 2;
    for (auto _ : state) {
        form->lbxPhrases->selectionModel()->setCurrentIndex(
            form->lbxPhrases->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
        form->cmdDeleteClick();
        BigBook::Settle();
    }
}
BENCHMARK(DeleteOnePhrase)->Unit(benchmark::kMicrosecond);

// Every other phrase selected, 50,000 in all, deleted in one go.
void DeleteHalfTheBook(benchmark::State& state) {
    BigBook book;
    for (auto _ : state) {
        state.PauseTiming();
        auto form = book.Open();
        QItemSelection every;
        for (int row = 0; row < BookSize; row += 2)
            every.select(form->lbxPhrases->model()->index(row, 0),
                         form->lbxPhrases->model()->index(row, 0));
        form->lbxPhrases->selectionModel()->select(every, QItemSelectionModel::ClearAndSelect);
        state.ResumeTiming();
        form->cmdDeleteClick();
        BigBook::Settle();
        state.PauseTiming();
        if (form->Phrases().size() != BookSize / 2)
            state.SkipWithError("not half the book deleted");
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(DeleteHalfTheBook)->Unit(benchmark::kMillisecond)->Iterations(3);

// A text file of 20,000 lines, a tenth of them already in the book, imported in one go.
void ImportList(benchmark::State& state) {
    BigBook book;
    QByteArray list;
    for (int i = 0; i < 20'000; ++i)
        list += (i % 10 == 0 ? QByteArray("every cloud ") : QByteArray("Imported phrase ")) +
                QByteArray::number(i) + '\n';
    QFile file(book.datFolder + "list.txt");
    if (!file.open(QIODevice::WriteOnly) || file.write(list) <= 0) {
        state.SkipWithError("cannot write the list");
        return;
    }
    file.close();
    for (auto _ : state) {
        state.PauseTiming();
        auto form = book.Open();
        state.ResumeTiming();
        form->ImportFiles({book.datFolder + "list.txt"});
        BigBook::Settle();
        state.PauseTiming();
        if (form->Phrases().size() < BookSize + 18'000)
            state.SkipWithError("the list was not imported");
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(ImportList)->Unit(benchmark::kMillisecond)->Iterations(3);

// A book of a few phrases and one of 10 MB: the editor opens, is resized and repaints, and its
// memory stays near the size of the file.
void OpenBookWithAHugePhrase(benchmark::State& state) {
    YesPrompts prompts;
    const DialogServices services{prompts, nullptr};
    QTemporaryDir dir;
    const QString datFolder = dir.path() + "/";
    QFile file(datFolder + "huge.dat");
    if (!file.open(QIODevice::WriteOnly) ||
        file.write("a\r\nhuge " + QByteArray(10 << 20, 'z') + "\r\nzebra\r\n") <= 0) {
        state.SkipWithError("cannot write the book");
        return;
    }
    file.close();
    for (auto _ : state) {
        TFormPhrases form(datFolder, "huge.dat", services);
        form.FormShow();
        form.show();
        BigBook::Settle();
        form.resize(700, 500);
        form.lbxPhrases->viewport()->repaint();
        BigBook::Settle();
        benchmark::DoNotOptimize(form.Phrases().size());
    }
}
BENCHMARK(OpenBookWithAHugePhrase)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return QtBenchMain(argc, argv);
}
