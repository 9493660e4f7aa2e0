#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// Private-profile ini file: section and key names compare without regard to case, every read
// goes to the file, every write reaches it at once. Files are Windows-1252 text with CR LF.
// Each write replaces the whole file atomically (temp file in the same folder, then rename).
class IniFile {
public:
    explicit IniFile(QString fileName);

    const QString& FileName() const { return fileName_; }

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    // True for "1", false for "0", the default otherwise (as the original ini object reads Booleans).
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList ReadSection(const QString& section) const; // key names in file order

    // Return false when the file could not be written; the game goes on either way.
    bool WriteString(const QString& section, const QString& key, const QString& value);
    bool WriteInteger(const QString& section, const QString& key, int value);
    bool WriteBool(const QString& section, const QString& key, bool value);
    bool DeleteKey(const QString& section, const QString& key);
    bool EraseSection(const QString& section);

    // Collects writes between BeginUpdate and EndUpdate into one atomic replacement of the file;
    // reads in between see the pending values. Nests.
    void BeginUpdate();
    bool EndUpdate();

private:
    QString fileName_;
    int updateDepth_ = 0;
    struct Pending;
    std::shared_ptr<Pending> pending_;
};

// Removes Key from Section of the ini file FileName; a missing key or file is not an error.
void DeleteIniKey(const QString& fileName, const QString& section, const QString& key);
