/*
 * Claims the data folder's lock file for this copy, recording the socket where it listens. When
 * another copy holds the file, it reads that holder's socket from the lock record and asks it to
 * come forward. The outcome tells the start whether to go on, end quietly, or report the folder in
 * use.
 */
#include "StartUpDataFolderLock.h"

#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QFile>

DataFolderLock::DataFolderLock(const QString& datFolder) : lock_(datFolder + DataFolderLockName) {}

DataFolderLock::Outcome DataFolderLock::Acquire(const QString& ourSocketName,
                                                const QByteArray& activationToken) {
    const QByteArray ours =
        ourSocketName.isEmpty() ? QByteArray() : QFile::encodeName(ourSocketName);
    switch (lock_.TryLock(LockRecord(ours))) {
    case LockFile::Result::Taken:
        return Outcome::Ours;
    case LockFile::Result::Failed:
        return Outcome::Unguarded;
    case LockFile::Result::Held:
        break;
    }
    const QByteArray theirs = SocketPathOfRecord(lock_.HolderRecord());
    // A record with no socket, or with this copy's own socket, gets no call. So does a holder that
    // TellAt cannot reach: all three end as InUse.
    if (!theirs.isEmpty() && theirs != ours && SingleInstance::TellAt(theirs, activationToken))
        return Outcome::HandedOver;
    return Outcome::InUse;
}

QString DataFolderInUseMessage(const QString& dataFolder) {
    return QCoreApplication::translate(
               "StartUp", "Vexlet is already running with the data folder \"%1\". Close that "
                          "copy first, or start this one with another data folder.")
        .arg(dataFolder);
}
