// Deleting the first book in the phrasebook manager, with 5,000 to 20,000 books: every later key
// moves down by one in the settings file. The time should grow with the catalogue, not with its
// square; 20,000 books stay well under 0.5 s.
#include "BooksManagerForm.h"
#include "DialogServices.h"
#include "PhraseBookCatalogue.h"
#include "QtBenchMain.h"
#include "platform/IniFile.h"
#include "platform/Prompts.h"

#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Nothing is asked of the player here but the deletion, which the asker confirms.
class SilentPrompts final : public Prompts {
public:
    void Message(QWidget*, Kind, const QString&) override {}
    Answer Question(QWidget*, Kind, const QString&) override { return Answer::No; }
    bool Input(QWidget*, const QString&, const QString&, QString&) override { return false; }
};

// Builds a settings file with Book 1 to Book N in [PhraseBooks]. For two books the lines are "Book
// 1=Phrasebook number 1,book1" and "Book 2=…". A section before and one after must survive the
// rewrite.
QByteArray SettingsWithBooks(int books) {
    QByteArray text =
        "[Vexlet]\r\nLevel=2\r\nTime Limit=3\r\nFont Size=14\r\n\r\n[PhraseBooks]\r\n";
    for (int i = 1; i <= books; ++i)
        text += "Book " + QByteArray::number(i) + "=Phrasebook number " + QByteArray::number(i) +
                ",book" + QByteArray::number(i) + "\r\n";
    return text + "\r\n[Records]\r\nName=Somebody\r\n";
}

void DeleteFirstBook(benchmark::State& state) {
    const int books = static_cast<int>(state.range(0));
    const QByteArray settingsText = SettingsWithBooks(books);
    QTemporaryDir dir;
    const QString datFolder = dir.path() + QStringLiteral("/");
    SilentPrompts prompts;
    const DialogServices services{prompts, nullptr};
    // Passed to the form for delete confirmations; it answers {true, false} at once, without
    // showing any dialog.
    const auto confirm = [](QWidget*, const QString&, const QString&) {
        return DeleteBookAnswer{true, false};
    };
    for (auto _ : state) {
        // The deletion changes the file, so each iteration rewrites it and reloads the catalogue
        // untimed. Only cmdDeleteClick is measured.
        state.PauseTiming();
        QFile file(datFolder + QStringLiteral("vexlet.ini"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(settingsText) != settingsText.size()) {
            state.SkipWithError("cannot write the settings file");
            return;
        }
        file.close();
        IniFile settings(file.fileName());
        PhraseBookCatalogue catalogue(datFolder, settings);
        catalogue.LoadBookCatalogue();
        auto form = std::make_unique<TFormBooks>(catalogue, services, nullptr, confirm);
        form->lstBooks->setCurrentRow(1);
        state.ResumeTiming();

        form->cmdDeleteClick();

        state.PauseTiming();
        // Because each later key moves down one, the highest key must be gone: with 5,000 books,
        // Book 5000 no longer exists.
        if (catalogue.BookCount() != books ||
            settings.ValueExists(PhraseBookCatalogue::Section, PhraseBookCatalogue::BookKey(books)))
            state.SkipWithError("the book was not deleted");
        // The form is destroyed untimed, before the next iteration builds a fresh one.
        form.reset();
        state.ResumeTiming();
    }
}
// Between 5,000 and 20,000 books, a linear deletion takes about 4 times as long, a quadratic one
// 16 times.
BENCHMARK(DeleteFirstBook)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The platform must be set before QtBenchMain creates the QApplication, which picks it up
    // then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return QtBenchMain(argc, argv);
}
