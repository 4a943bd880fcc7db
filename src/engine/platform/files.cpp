/*
 * Reads whole files, replaces them through a temporary file beside the target, puts files or bytes
 * under spare names, and checks names that are meant to stay within a folder. System calls that
 * fail mostly end in an `Error` with the system's reason. Writers to one folder take turns by a
 * lock on it, provided the folder can be opened.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

/// Closes a file descriptor, also when the work on it throws.
struct OpenFile {
  explicit OpenFile(int descriptor) : descriptor(descriptor) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (IsOpen()) close(descriptor);
  }
  bool IsOpen() const { return descriptor >= 0; }

  const int descriptor;
};

// The default reads `errno` at the moment of the call, so nothing that may change it should come
// between the failure and this.
Error Failure(std::string_view verb, const fs::path& file, int code = errno) {
  return Error("cannot {} {}: {}", verb, file.string(), std::strerror(code));
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    // The system may take fewer bytes than offered: 4 out of 10 leave 6 for the next turn. A call
    // interrupted by a signal is repeated.
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

/// The first free name of "NAME.damaged", "NAME.damaged-2", ...
fs::path AsideName(const fs::path& file) {
  fs::path aside = file.string() + ".damaged";
  for (int number = 2; access(aside.c_str(), F_OK) == 0; ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  return aside;
}

}  // namespace

std::optional<std::string> ReadFileIfPresent(const fs::path& file) {
  const OpenFile source(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  // Only a missing file counts as absent. Any other reason, such as a lack of permission, throws.
  if (!source.IsOpen() && errno == ENOENT) return std::nullopt;
  if (!source.IsOpen()) throw Failure("read", file);

  std::string bytes;
  std::error_code unknown;
  // The size is only a hint for the reservation. The loop reads to the end, even if the file has
  // grown or its size is unknown.
  if (const auto size = fs::file_size(file, unknown); !unknown) bytes.reserve(size);
  std::array<char, 1 << 16> chunk;
  // Zero marks the end of the file. A negative count enters the loop, where an interruption leads
  // to another try.
  while (const ssize_t count = read(source.descriptor, chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) throw Failure("read", file);
    if (count > 0) bytes.append(chunk.data(), count);
  }
  return bytes;
}

std::string ReadFile(const fs::path& file) {
  std::optional<std::string> bytes = ReadFileIfPresent(file);
  if (!bytes) throw Failure("read", file, ENOENT);
  return std::move(*bytes);
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  const fs::path folder = fs::absolute(file).parent_path();
  std::error_code problem;
  fs::create_directories(folder, problem);
  if (problem) throw Failure("write", file, problem.value());

  // The temporary file always has the same name, so that the next write clears away what a killed
  // one has left. Writers therefore take turns at the folder.
  const OpenFile listing(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The lock lasts until `listing` is closed, on return or on a throw.
  if (listing.IsOpen()) TEMP_FAILURE_RETRY(flock(listing.descriptor, LOCK_EX));

  const std::string temporary = file.string() + ".new";
  // `O_EXCL` refuses a name that exists, so a leftover has to go first.
  unlink(temporary.c_str());
  const OpenFile target(
      open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (!target.IsOpen()) throw Failure("write", file);
  // The bytes must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  if (!WriteAll(target.descriptor, bytes) || fsync(target.descriptor) != 0 ||
      rename(temporary.c_str(), file.c_str()) != 0) {
    // Saved first, because `unlink` may overwrite `errno`.
    const int code = errno;
    unlink(temporary.c_str());
    throw Failure("write", file, code);
  }

  // The new name is only safe once the folder has reached the disk too.
  if (listing.IsOpen()) fsync(listing.descriptor);
}

fs::path SetAside(const fs::path& file) {
  const fs::path aside = AsideName(file);
  if (rename(file.c_str(), aside.c_str()) != 0) throw Failure("rename", file);
  return aside;
}

// Unlike `SetAside`, this leaves the file itself alone and writes the given bytes under the spare
// name.
fs::path KeepAside(const fs::path& file, std::string_view bytes) {
  const fs::path aside = AsideName(file);
  WriteFileAtomically(aside, bytes);
  return aside;
}

fs::path PathWithin(const fs::path& folder, std::string_view name) {
  // The added slashes let one search cover the start, middle and end: ".." becomes "/../" and "/a"
  // becomes "//a/", both refused, while "a/b" passes.
  const std::string steps = fmt::format("/{}/", name);
  // The `sv` suffix keeps the null character as a text of length one. In a path, it would cut off
  // whatever follows.
  for (const std::string_view bad : {"//"sv, "/./"sv, "/../"sv, "\0"sv}) {
    if (steps.find(bad) != std::string::npos) {
      throw Error("\"{}\" is not a name within {}", name, folder.string());
    }
  }
  return folder / name;
}

// Linux links this path to the running program, so the result does not depend on the working
// directory.
fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace engine
