/*
 * Opens the lock file, checks that it is a regular file and puts a non-blocking exclusive flock on
 * it. The open descriptor is the lock: Acquire hands it to the returned object, whose destructor
 * closes it, and each failure after the open closes it first.
 */
#include "platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

Result<std::unique_ptr<DataFolderLock>> DataFolderLock::Acquire(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / kFileName;
  // O_NONBLOCK: a FIFO put in the lock file's place must not hang the start either.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  // O_NOFOLLOW makes a symbolic link at this path fail here too.
  if (fd < 0) {
    return Error{ErrorCode::Io, "the data folder " + folder.string() + " cannot be locked (" + path.string() +
                                    ": " + std::strerror(errno) + ")"};
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return Error{ErrorCode::Io, "the data folder " + folder.string() + " cannot be locked (" + path.string() +
                                    " is not a regular file)"};
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may change errno.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
      return Error{ErrorCode::Io, "another copy of the game is using the data folder " + folder.string() +
                                      "; close it first, or give this one its own folder with --data-dir"};
    }
    return Error{ErrorCode::Io,
                 "the data folder " + folder.string() + " cannot be locked (" + std::strerror(error) + ")"};
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

// Closing the descriptor drops the flock; the lock file itself stays in the folder.
DataFolderLock::~DataFolderLock() { ::close(fd_); }

}  // namespace platform
