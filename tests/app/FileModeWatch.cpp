/*
 * Notes which modes the process asks for when it creates files or changes their permissions, by
 * defining open, openat, chmod and their relatives in front of the C library's. Each wrapper
 * passes path and mode to record() and then calls the real function. Noting happens only while a
 * FileModeWatch lives; it also holds the umask at 0 for that time. The list is one global, so two
 * watches must not overlap.
 */
#include "FileModeWatch.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdarg>
#include <mutex>

// The program's calls reach these before the C library's: a definition in the executable
// comes first for every library it loads.
namespace {

// Guards both the pointer and the list behind it, since files may be opened on any thread.
std::mutex watchLock;
// Null while no watch lives; the wrappers then only pass their calls on.
std::vector<FileModeWatch::Change>* watched = nullptr;

template <typename Function>
Function next(const char* name) {
    // RTLD_NEXT searches after the object this code is in; a plain lookup could find the wrapper
    // itself, which would then call itself without end.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

std::string descriptorPath(int descriptor) {
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = readlink(link.c_str(), path, sizeof path);
    // readlink adds no terminating zero, so the length bounds the string. A failure gives an empty
    // path.
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

void record(const std::string& path, mode_t mode) {
    const std::lock_guard<std::mutex> lock(watchLock);
    if (watched)
        watched->push_back({path, mode});
}

// An open with O_CREAT of a file that is there gives it no mode.
bool creates(const std::string& path, int flags) {
    // O_TMPFILE consists of several bits and shares one with O_DIRECTORY, so all of them must
    // match.
    if ((flags & O_TMPFILE) == O_TMPFILE)
        return true;
    struct stat status {};
    return (flags & O_CREAT) != 0 && ::stat(path.c_str(), &status) != 0;
}

std::string pathAt(int folder, const char* path) {
    // An absolute path ignores the folder, and AT_FDCWD means the working directory. Otherwise
    // "b.ini" in a descriptor open on /tmp/a becomes "/tmp/a/b.ini".
    if (path[0] == '/' || folder == AT_FDCWD)
        return path;
    return descriptorPath(folder) + "/" + path;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
        // Must come before the real call, after which the file would exist and no longer look
        // created. An open that then fails is therefore noted too.
        if (creates(path, flags))
            record(path, mode);
    }
    // Looked up once, at the first call, and kept.
    static const auto real = next<int (*)(const char*, int, ...)>("open");
    return real(path, flags, mode);
}

// A separate symbol, which callers built for large files use in place of open.
int open64(const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
        if (creates(path, flags))
            record(path, mode);
    }
    static const auto real = next<int (*)(const char*, int, ...)>("open64");
    return real(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
        // stat() would resolve a relative path against the working directory, so the folder is put
        // in front first.
        const std::string full = pathAt(folder, path);
        if (creates(full, flags))
            record(full, mode);
    }
    static const auto real = next<int (*)(int, const char*, int, ...)>("openat");
    return real(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
        const std::string full = pathAt(folder, path);
        if (creates(full, flags))
            record(full, mode);
    }
    static const auto real = next<int (*)(int, const char*, int, ...)>("openat64");
    return real(folder, path, flags, mode);
}

int chmod(const char* path, mode_t mode) {
    // Noted whether or not the file exists or the real call succeeds.
    record(path, mode);
    static const auto real = next<int (*)(const char*, mode_t)>("chmod");
    return real(path, mode);
}

int fchmod(int descriptor, mode_t mode) {
    record(descriptorPath(descriptor), mode);
    static const auto real = next<int (*)(int, mode_t)>("fchmod");
    return real(descriptor, mode);
}

}  // extern "C"

// umask() returns the previous mask, kept for the destructor. With 0, a file asked for with 0666
// really gets 0666, where a mask of 022 would leave 0644.
FileModeWatch::FileModeWatch() : m_umask(umask(0)) {
    const std::lock_guard<std::mutex> lock(watchLock);
    watched = new std::vector<Change>;
}

FileModeWatch::~FileModeWatch() {
    {
        // The pointer is cleared under the same lock as the delete, so a call on another thread
        // finds either the live list or null.
        const std::lock_guard<std::mutex> lock(watchLock);
        delete watched;
        watched = nullptr;
    }
    umask(m_umask);
}

std::vector<FileModeWatch::Change> FileModeWatch::changes() const {
    const std::lock_guard<std::mutex> lock(watchLock);
    // Copied under the lock, so the caller can go through the result while further calls are
    // noted.
    return *watched;
}
