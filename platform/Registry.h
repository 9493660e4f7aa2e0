#pragma once

#include <QString>

#include <optional>

class IniDocument;

// The per-user store that stands in for the registry hive of the current user. One file,
// "<config home>/Tovin Games/Vexlet/registry.ini" (config home: $XDG_CONFIG_HOME, else
// ~/.config). Keys are sections named by their full path ("Software\...\Vexlet"); values are
// typed: name=dword:0000001f or name="text", so a value of the other type reads as missing.
// Key and value names compare without regard to case. Every read goes to the file; every write
// replaces it atomically. The file is UTF-8 with LF line ends; lines the store did not write come
// back byte for byte.
class Registry {
public:
    explicit Registry(QString fileName = DefaultFileName());

    // From the environment: $XDG_CONFIG_HOME when set to an absolute path, else $HOME/.config.
    static QString DefaultFileName();
    static QString FileNameIn(const QString& configHome);
    const QString& FileName() const { return fileName_; }

    // Makes key the current key; with canCreate a missing key is created (the file and its
    // folder too). False when the key is missing and may not be created, or cannot be.
    bool OpenKey(const QString& key, bool canCreate);
    void CloseKey();
    bool HasCurrentKey() const { return !currentKey_.isEmpty(); }
    const QString& CurrentKey() const { return currentKey_; }
    bool KeyExists(const QString& key) const;

    // Values of the current key; nothing when there is no current key, the value is missing or
    // it is of another type.
    std::optional<quint32> ReadInteger(const QString& name) const; // a DWORD
    std::optional<bool> ReadBool(const QString& name) const;       // a DWORD, non-zero is true
    std::optional<QString> ReadString(const QString& name) const;
    bool ValueExists(const QString& name) const;

    // False when there is no current key, the name is unusable or the file cannot be written.
    bool WriteInteger(const QString& name, quint32 value);
    bool WriteBool(const QString& name, bool value); // DWORD 1 or 0
    bool WriteString(const QString& name, const QString& value);
    bool DeleteValue(const QString& name);

    // As IniFile::ReadRefusal: why the file, which is there, could not be read; from then on
    // reads give nothing and writes fail, so that what could not be read is never replaced.
    const QString& ReadRefusal() const { return readRefusal_; }
    // Why the last write that failed did, for the player; empty while none failed.
    const QString& LastWriteError() const { return lastWriteError_; }

private:
    IniDocument LoadDocument() const;
    bool StoreDocument(const IniDocument& document);
    std::optional<QString> RawValue(const QString& name) const;
    bool WriteRaw(const QString& name, const QString& raw);

    QString fileName_;
    QString currentKey_;
    QString lastWriteError_;
    mutable QString readRefusal_;
};
