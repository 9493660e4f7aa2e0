#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

// Private-profile ini file: section and key names compare without regard to case, every read
// goes to the file, every write reaches it at once. Files are Windows-1252 text with CR LF.
// Each write replaces the whole file atomically (temp file in the same folder, then rename).
//
// Reading follows the Windows profile functions: blanks around names and values do not count,
// a value enclosed in matching double or single quotes loses them, a missing file or key gives
// the default. A file that is there but cannot be read is never written (ReadRefusal). A file
// that starts with a UTF-8 or UTF-16 byte-order mark is read in that encoding
// and written back in it. A write whose text Windows-1252 cannot hold turns the file into UTF-8
// with a byte-order mark instead of losing characters.
class IniFile {
public:
    explicit IniFile(QString fileName);

    const QString& FileName() const { return fileName_; }

    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // Decimal with an optional sign, or hexadecimal after "$" or "0x" (up to 32 bits); anything
    // else, trailing blanks or letters included, gives the default.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    // A whole number as ReadInteger reads it: non-zero is true, zero false; the default otherwise.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    bool ValueExists(const QString& section, const QString& key) const;
    bool SectionExists(const QString& section) const;
    QStringList ReadSection(const QString& section) const; // key names in file order
    QStringList ReadSections() const;                      // section names in file order

    // Return false when the file could not be written; the game goes on either way.
    // Line breaks inside a value become blanks, so a value can never add lines of its own; a
    // section or key name that could not be read back (empty, line breaks, starting with "[" or
    // ";", "]" in a section name, "=" in a key name) is refused.
    bool WriteString(const QString& section, const QString& key, const QString& value);
    // WriteString for each (key, value) in turn, as one write and in one pass over the file;
    // nothing is written when a name is refused.
    bool WriteStrings(const QString& section, const QList<std::pair<QString, QString>>& values);
    bool WriteInteger(const QString& section, const QString& key, int value);
    bool WriteBool(const QString& section, const QString& key, bool value); // "1" or "0"
    // Removing what is not there writes nothing (a missing file stays missing) and succeeds.
    bool DeleteKey(const QString& section, const QString& key);
    bool EraseSection(const QString& section);

    // Collects writes between BeginUpdate and EndUpdate into one atomic replacement of the file;
    // reads in between see the pending values. Nests. EndUpdate reports whether the write worked.
    void BeginUpdate();
    bool EndUpdate();

    // Between BeginRead and EndRead the file is read once: reads use what it said at
    // BeginRead, and this object's own writes, which still reach the file at once. For a run of
    // many reads (the start-up) where nothing else writes the file. Nests.
    void BeginRead() const;
    void EndRead() const;

    // Why the file, which is there, could not be read ("it is larger than 64 MB"); empty while
    // every read worked or found no file. Once a read has failed, the file is read no more:
    // reads give the defaults and every write fails, so that what could not be read is never
    // replaced.
    const QString& ReadRefusal() const { return readRefusal_; }
    // The reason a write gives once a read has failed.
    static const QString RefusedWriteReason;

    // Why the last write that failed did, for the player; empty while none failed.
    const QString& LastWriteError() const { return lastWriteError_; }

    // The integer rule of ReadInteger on a bare text.
    static bool ParseInteger(const QString& text, int& value);

private:
    struct Loaded;
    std::shared_ptr<const Loaded> Load() const;
    bool Store(Loaded& loaded);
    template <typename Edit> bool Change(Edit edit);

    QString fileName_;
    int updateDepth_ = 0;
    QString lastWriteError_;
    struct Pending;
    std::shared_ptr<Pending> pending_;
    mutable int holdDepth_ = 0;
    mutable std::shared_ptr<const Loaded> held_;
    mutable QString readRefusal_;
};

// Reads the file once for as long as it lives (IniFile::BeginRead to EndRead).
class IniReadHold {
public:
    explicit IniReadHold(const IniFile& file) : file_(file) { file_.BeginRead(); }
    ~IniReadHold() { file_.EndRead(); }
    IniReadHold(const IniReadHold&) = delete;
    IniReadHold& operator=(const IniReadHold&) = delete;

private:
    const IniFile& file_;
};

// Removes Key from Section of the ini file FileName; a missing key or file is not an error.
void DeleteIniKey(const QString& fileName, const QString& section, const QString& key);
