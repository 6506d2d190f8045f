/*
 * Turns relative names into paths inside the data folder and reads, replaces, deletes or lists
 * what is there. Paths go through Resolve first, except the empty folder name in List, which
 * stands for the data folder itself. Both read methods share one template and both write methods
 * share one function, which fills a temporary file, syncs it and renames it over the target.
 * Failures come back as Error values, and an atomic counter keeps the temporary names of
 * concurrent writes apart.
 */
#include "platform/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/data_folder.h"

namespace platform {
namespace {

// Temporary files of atomic writes start with this; List hides them.
constexpr std::string_view kTempPrefix = ".cgtmp-";

// Only ENOENT becomes NotFound, so callers can tell a missing file from any other failure. The
// error number is a parameter because cleanup calls may overwrite errno before the message is
// built.
Error IoError(const std::string& what, const std::filesystem::path& path, int error) {
  return Error{error == ENOENT ? ErrorCode::NotFound : ErrorCode::Io,
               what + " " + path.string() + ": " + std::strerror(error)};
}

Status ValidateRelative(std::string_view relativePath) {
  if (relativePath.empty()) return Error{ErrorCode::InvalidPath, "empty file path"};
  // System calls stop at the first NUL, so "a\0b" would pass the checks as one name and open "a".
  if (relativePath.find('\0') != std::string_view::npos) {
    return Error{ErrorCode::InvalidPath, "file path with a NUL character"};
  }
  std::filesystem::path path(relativePath);
  if (path.is_absolute() || path.has_root_path()) {
    return Error{ErrorCode::InvalidPath, "absolute path outside the data folder: " + std::string(relativePath)};
  }
  // Compares whole components: "a..b" passes, while "a/../b" is refused even though it would end
  // up inside the folder.
  for (const auto& part : path) {
    if (part == "..") {
      return Error{ErrorCode::InvalidPath, "path leaves the data folder: " + std::string(relativePath)};
    }
  }
  return Status::Ok();
}

template <class Container>
Result<Container> ReadAll(std::string_view relativePath) {
  Result<std::filesystem::path> path = Files::Resolve(relativePath);
  if (!path) return path.error();
  int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return IoError("could not open", *path, errno);
  struct stat info {};
  // Opening a folder read-only succeeds, so it has to be caught here to get a clear message.
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    return Error{ErrorCode::Io, "could not read " + path->string() + ": it is a folder"};
  }
  Container content;
  char buffer[64 * 1024];
  while (true) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      // A signal interrupted the call before any data arrived, so the same read is tried again.
      if (errno == EINTR) continue;
      int error = errno;
      ::close(fd);
      return IoError("could not read", *path, error);
    }
    if (n == 0) break;
    content.insert(content.end(), buffer, buffer + n);
  }
  ::close(fd);
  return content;
}

// write may take fewer bytes than asked: if it takes 4 of 10, the loop goes on at data + 4 with 6
// left. On false, errno still holds the cause for the caller.
bool WriteFully(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

Status WriteAtomically(std::string_view relativePath, const char* data, std::size_t size) {
  Result<std::filesystem::path> resolved = Files::Resolve(relativePath);
  if (!resolved) return resolved.error();
  const std::filesystem::path& path = *resolved;
  const std::filesystem::path folder = path.parent_path();

  std::error_code folderError;
  std::filesystem::create_directories(folder, folderError);
  if (folderError) {
    return Error{ErrorCode::Io, "could not create the folder " + folder.string() + ": " + folderError.message()};
  }

  static std::atomic<unsigned> counter{0};
  // Kept in the target's folder because rename cannot cross file systems. The process id separates
  // processes and the counter separates writes within one; should a name exist anyway, O_EXCL
  // makes the open fail instead of sharing the file.
  const std::filesystem::path temp =
      folder / (std::string(kTempPrefix) + path.filename().string() + "-" + std::to_string(::getpid()) + "-" +
                std::to_string(counter.fetch_add(1)));
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return IoError("could not create", temp, errno);

  // For failures while fd is still open. The caller passes errno by value, so close and unlink
  // cannot change what is reported.
  auto fail = [&](const std::string& what, int error) -> Status {
    ::close(fd);
    ::unlink(temp.c_str());
    return IoError(what, path, error);
  };
  if (!WriteFully(fd, data, size)) return fail("could not write", errno);
  // Synced before the rename, so the new name never points at data still in flight.
  if (::fsync(fd) != 0) return fail("could not sync", errno);
  // Does not use fail, which would close the descriptor a second time.
  if (::close(fd) != 0) {
    int error = errno;
    ::unlink(temp.c_str());
    return IoError("could not close", path, error);
  }
  // Up to this call the target is untouched, so each earlier failure only has the temporary file
  // to remove.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int error = errno;
    ::unlink(temp.c_str());
    return IoError("could not replace", path, error);
  }
  // Sync the folder so the rename itself is on the device.
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new content is already in place by now, so failing to open the folder does not turn the
  // write into an error.
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return Status::Ok();
}

}  // namespace

Result<std::filesystem::path> Files::Resolve(std::string_view relativePath) {
  Status valid = ValidateRelative(relativePath);
  if (!valid) return valid.error();
  // Normalising works on the text alone ("a/./b" becomes "a/b"), so the file need not exist yet.
  return (DataFolder::Path() / std::filesystem::path(relativePath)).lexically_normal();
}

Result<std::string> Files::ReadText(std::string_view relativePath) { return ReadAll<std::string>(relativePath); }

Result<std::vector<std::uint8_t>> Files::ReadBytes(std::string_view relativePath) {
  return ReadAll<std::vector<std::uint8_t>>(relativePath);
}

Status Files::WriteText(std::string_view relativePath, std::string_view text) {
  return WriteAtomically(relativePath, text.data(), text.size());
}

Status Files::WriteBytes(std::string_view relativePath, std::span<const std::uint8_t> bytes) {
  return WriteAtomically(relativePath, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool Files::Exists(std::string_view relativePath) {
  Result<std::filesystem::path> path = Resolve(relativePath);
  if (!path) return false;
  std::error_code error;
  // The error_code overload does not throw; a failed lookup reads as false.
  return std::filesystem::is_regular_file(*path, error);
}

Status Files::Delete(std::string_view relativePath) {
  Result<std::filesystem::path> path = Resolve(relativePath);
  if (!path) return path.error();
  std::error_code error;
  if (std::filesystem::is_directory(*path, error)) {
    return Error{ErrorCode::Io, "could not delete " + path->string() + ": it is a folder"};
  }
  if (::unlink(path->c_str()) != 0) return IoError("could not delete", *path, errno);
  return Status::Ok();
}

Result<std::vector<std::string>> Files::List(std::string_view relativeFolder) {
  std::filesystem::path folder;
  // Resolve refuses an empty path, so the data folder itself needs its own branch.
  if (relativeFolder.empty()) {
    folder = DataFolder::Path();
  } else {
    Result<std::filesystem::path> path = Resolve(relativeFolder);
    if (!path) return path.error();
    folder = *path;
  }
  std::error_code error;
  if (!std::filesystem::exists(folder, error)) {
    return Error{ErrorCode::NotFound, "no folder " + folder.string()};
  }
  std::vector<std::string> names;
  std::filesystem::directory_iterator it(folder, error);
  if (error) return Error{ErrorCode::Io, "could not list " + folder.string() + ": " + error.message()};
  // Incremented by hand: the range-for form throws when a step fails.
  for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
    std::string name = it->path().filename().string();
    if (!name.starts_with(kTempPrefix)) names.push_back(std::move(name));
  }
  // A failed increment also leaves the iterator at the end, so only this check tells a listing cut
  // short from a complete one.
  if (error) return Error{ErrorCode::Io, "could not list " + folder.string() + ": " + error.message()};
  // Directory order is unspecified; sorting by character value makes it repeatable, with "B"
  // before "a".
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace platform
