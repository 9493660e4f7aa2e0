#pragma once

#include "platform/SingleInstanceLock.h"

#include <QByteArray>
#include <QString>

// The lock file in the folder of the settings and phrase files.
inline const QString DataFolderLockName = QStringLiteral("vexlet.lock");

// Two copies writing one data folder would overwrite each other's settings, records and
// phrasebooks, and copies in different sessions (or with different runtime folders) do not see
// each other's instance lock. So the data folder has a lock of its own, which records how to
// reach the copy that holds it.
class DataFolderLock {
public:
    enum class Outcome {
        Ours,       // this copy holds the folder until the lock is destroyed
        HandedOver, // the copy that holds it was told to come forward: end quietly
        InUse,      // a copy that cannot be reached holds it: say so and end
        Unguarded,  // no lock can be made there (a folder that cannot be written)
    };

    // datFolder ends with "/".
    explicit DataFolderLock(const QString& datFolder);

    // ourSocketName: where this copy hears later copies (empty when it does not).
    Outcome Acquire(const QString& ourSocketName, const QByteArray& activationToken);
    const QString& FileName() const { return lock_.FileName(); }

private:
    LockFile lock_;
};

QString DataFolderInUseMessage(const QString& dataFolder);
