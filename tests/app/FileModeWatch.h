#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

// Every mode this process gives a file while a watch lives: the mode a file is created with
// (open with O_CREAT or O_TMPFILE) and every chmod and fchmod, in order, whoever calls them
// (Qt's own file classes included), so that a test sees the mode a file had from its first
// byte. The umask is 0 while it lives, so that the mode asked for is the mode given.
class FileModeWatch {
  public:
    struct Change {
        // The file's path; the folder's for a file made without a name (O_TMPFILE).
        std::string path;
        mode_t mode;
    };

    FileModeWatch();
    ~FileModeWatch();
    FileModeWatch(const FileModeWatch&) = delete;
    FileModeWatch& operator=(const FileModeWatch&) = delete;

    std::vector<Change> changes() const;

  private:
    mode_t m_umask;
};
