#include "app/SettingsFileLock.h"

#include "app/SettingsFile.h"
#include "host/Modal.h"

SettingsFileLock::SettingsFileLock() : m_lock(app::IniPath() + QStringLiteral(".lock")) {
    // The program runs for hours: only a holder that is gone makes a lock stale, never age.
    m_lock.setStaleLockTime(0);
    m_taken = m_lock.tryLock(0) || m_lock.error() != QLockFile::LockFailedError;
    if (!m_taken)
        host::showMessage(QStringLiteral("既に起動しています。"));
}
