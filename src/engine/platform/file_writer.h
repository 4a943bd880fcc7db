#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// Writes whole files on a thread of its own, so that no frame waits for the disk. Each write
/// replaces its file atomically, as `WriteFileAtomically` does, so that a kill at any moment leaves
/// the last good one. A text that is handed over while an older one for the same file still waits
/// takes its place: only the latest matters.
///
/// The thread lives while there is work. A process that forks meanwhile has a child that writes
/// what waits with a thread of its own. A writer finishes what waits before it goes.
class FileWriter {
 public:
  /// What has become of the latest text of a file that has been written or has failed.
  struct Outcome {
    std::uint64_t ticket = 0;  ///< As `Write` gave it.
    std::optional<std::string> failure;
  };

  FileWriter();
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  /// Waits until every writer has written or failed what it was handed. A script calls it after
  /// each frame, so that it runs the same way each time.
  static void FinishAll();

  /// Hands the text over, and gives its ticket, which grows with each call. The text is shared
  /// rather than copied, and must not change.
  std::uint64_t Write(std::filesystem::path file, std::shared_ptr<const std::string> text);
  std::uint64_t Write(std::filesystem::path file, std::string text) {
    return Write(std::move(file), std::make_shared<const std::string>(std::move(text)));
  }
  /// Drops the text that waits for that file. One on its way still arrives.
  void Drop(const std::filesystem::path& file);
  /// Waits until every text that has been handed over is written or has failed.
  void Finish();
  /// The last write of that file that has ended, if any has.
  std::optional<Outcome> LastOutcome(const std::filesystem::path& file) const;

 private:
  struct State;
  static void BeforeFork();
  static void AfterFork(bool isChild);

  std::shared_ptr<State> state;  ///< Shared with the thread, which may outlive this by a moment.
};

}  // namespace engine
