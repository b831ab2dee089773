/*
 * Writes and replaces files so that a failed step shows as a false result with errno set. The hook
 * is asked ahead of the disk calls, and its refusal looks like a failed system call. A replacement
 * flushes a temporary before renaming it over the target, so the new name never points at
 * unflushed data.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

int (*fileCallHook)(FileCall call, const char* path);

namespace {

// Asks the hook whether this call may go ahead.
bool allowed(FileCall call, const char* path) {
    if (!fileCallHook) return true;
    int error = fileCallHook(call, path);
    if (error == 0) return true;
    errno = error;
    return false;
}

// Large files go out in pieces, so a full disk can stop one half way.
const size_t WRITE_PIECE = 64 * 1024;

}  // namespace

bool writeFileDurably(const char* path, const std::string& data) {
    if (!allowed(FILE_OPEN, path)) return false;
    int fd;
    do fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    bool ok = true;
    size_t done = 0;
    while (ok && done < data.size()) {
        // With no short writes, 150000 bytes go out as 65536, 65536 and 18928, and the hook is
        // asked before each.
        size_t piece = data.size() - done < WRITE_PIECE ? data.size() - done : WRITE_PIECE;
        if (!allowed(FILE_WRITE, path)) {
            ok = false;
            break;
        }
        ssize_t n = write(fd, data.data() + done, piece);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so one is supplied for the caller.
            if (n == 0) errno = ENOSPC;
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (ok) ok = allowed(FILE_SYNC, path) && fsync(fd) == 0;
    int saved = errno;
    // a refused close still releases the descriptor; only the result says no
    bool closeAllowed = allowed(FILE_CLOSE, path);
    if (close(fd) != 0 || !closeAllowed) {
        // An earlier failure keeps its own errno; a close error is reported only when all before
        // it succeeded.
        if (ok) saved = errno;
        ok = false;
    }
    errno = saved;
    return ok;
}

bool renameFile(const char* from, const char* to) {
    return allowed(FILE_RENAME, to) && std::rename(from, to) == 0;
}

bool removeFile(const char* path) {
    if (!allowed(FILE_REMOVE, path)) return false;
    return unlink(path) == 0 || errno == ENOENT;
}

bool syncFolderOf(const char* path) {
    if (!allowed(FILE_SYNC_FOLDER, path)) return false;
    std::string folder = path;
    size_t slash = folder.rfind('/');
    // For example, a.sav gives ., /a.sav gives /, and x/y/a.sav gives x/y.
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : folder.substr(0, slash);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = fsync(fd) == 0;
    int saved = errno;
    close(fd);
    errno = saved;
    return ok;
}

bool replaceFileDurably(const char* path, const std::string& data) {
    std::string temporary = std::string(path) + ".tmp";
    if (!writeFileDurably(temporary.c_str(), data) || !renameFile(temporary.c_str(), path)) {
        // Removing the temporary can change errno, which must still name the first failure.
        int saved = errno;
        removeFile(temporary.c_str());
        errno = saved;
        return false;
    }
    // The rename is already done, so a false from here still leaves the new content at path.
    return syncFolderOf(path);
}
