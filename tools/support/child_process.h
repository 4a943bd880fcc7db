#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/support/channel.h"

namespace tools {

/// A process of our own, with a channel to it. It does not outlive this object or this process.
class ChildProcess {
 public:
  /// Runs `work` in a copy of this process, which must have no other threads. If `work` throws, the
  /// child prints why and ends with code 1.
  explicit ChildProcess(const std::function<void(Channel&)>& work);

  /// Runs a program, with these environment variables added. All its output goes to the channel.
  ChildProcess(const std::filesystem::path& program, std::vector<std::string> arguments,
               const std::map<std::string, std::string>& environment = {});

  ~ChildProcess();

  Channel& GetChannel() { return *channel; }
  void Signal(int signal) const;

  /// Waits for the end. Gives the exit code or, as a shell does, 128 plus the fatal signal.
  int Wait();

 private:
  pid_t id = 0;
  std::unique_ptr<Channel> channel;
  std::optional<int> exitCode;
};

}  // namespace tools
