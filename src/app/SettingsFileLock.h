#pragma once

#include <QLockFile>

// One run at a time per settings file: two runs would each write the file at their end, and
// the last one to end would undo the other's. The lock is a file beside the settings file
// ("714.in4.lock") naming the process that holds it; one left by a run that was killed names
// a process that is gone and is taken over.
class SettingsFileLock {
  public:
    // Takes the lock. When another running program holds it, shows "既に起動しています。".
    // A folder where no lock can be made (one that is read-only) lets the run go on: its
    // save fails and says so anyway.
    SettingsFileLock();

    // Whether this run may go on: false when another run holds the lock.
    bool Taken() const { return m_taken; }

  private:
    QLockFile m_lock;
    bool m_taken = false;
};
