#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class UniqueFd;

// The --data-dir value exactly as the process received it; empty when the option is absent.
QByteArray RawDataDirArgument(const QList<QByteArray>& rawArguments);

// A folder whose name the toolkit cannot carry: its bytes are not valid in the file-name
// encoding, so every text form of it names another folder. The game reaches it through an open
// handle instead, by a name made only of the handle's number.
struct HeldFolder {
    QString Path;                     // the name the game uses while the handle is open
    QString Shown;                    // the name for messages (not valid bytes shown as such)
    std::shared_ptr<UniqueFd> Handle; // keeps Path valid; empty when the folder is not held
    QString Problem;                  // what to print when the folder cannot be used
};

// True when the bytes come back unchanged from their text form.
bool SurvivesAsText(const QByteArray& name);
// Makes the folder named by raw (taken against the current folder when relative) when it is
// missing, checks that it is a writable folder and holds it open.
HeldFolder HoldFolder(const QByteArray& raw);
