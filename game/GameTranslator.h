#pragma once

#include <QString>

#include <memory>

class QTranslator;

// The player's language for everything the game says: the game's own translation
// ("translations/vexlet_<lang>.qm" among the shipped files) and Qt's for its standard buttons and
// dialogs ("qtbase_<lang>.qm" from Qt's translations folder). English loads nothing; a missing
// or unreadable file leaves its texts in English, silently.
class GameTranslator {
public:
    // shippedFolder: where the shipped files lie (see ShippedFilesFolder), with or without a
    // trailing "/". qtFolder: Qt's own translations; empty means the folder Qt was built with.
    GameTranslator(const QString& shippedFolder, const QString& language,
                   const QString& qtFolder = {});
    ~GameTranslator();
    GameTranslator(const GameTranslator&) = delete;
    GameTranslator& operator=(const GameTranslator&) = delete;

    const QString& Language() const { return language_; }
    // Whether any translation was loaded, so whether Install changes anything.
    bool Loaded() const { return game_ || qt_; }
    // Hands the loaded translations to the application object, which must exist by now. They
    // stay in use until this object goes.
    void Install();

    // "<folder>/translations/vexlet_<language>.qm"
    static QString GameFile(const QString& shippedFolder, const QString& language);

private:
    QString language_;
    std::unique_ptr<QTranslator> game_;
    std::unique_ptr<QTranslator> qt_;
};
