#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tools {

/// One end of a two-way connection that carries lines of text.
class Channel {
 public:
  explicit Channel(int socket) : socket(socket) {}
  ~Channel();
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  /// A line to an end that has closed is lost.
  void WriteLine(std::string_view line);
  /// Waits for the next line. Nothing when the other end has closed.
  std::optional<std::string> ReadLine();

  /// Makes this process's standard output and error go into the channel.
  void TakeOverOutput();

 private:
  int socket;
  std::string unread;
};

}  // namespace tools
