/*
 * Sends and receives whole lines over a stream socket, which it owns and closes.
 */
#include "tools/support/channel.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace tools {

Channel::~Channel() { close(socket); }

void Channel::WriteLine(std::string_view line) {
  const std::string text = fmt::format("{}\n", line);
  for (std::string_view rest = text; !rest.empty();) {
    // May take only part of the text, hence the loop. Without MSG_NOSIGNAL, a closed other end
    // would raise SIGPIPE.
    const ssize_t sent = TEMP_FAILURE_RETRY(send(socket, rest.data(), rest.size(), MSG_NOSIGNAL));
    if (sent < 0) return;
    rest.remove_prefix(sent);
  }
}

std::optional<std::string> Channel::ReadLine() {
  while (unread.find('\n') == unread.npos) {
    std::array<char, 1 << 16> chunk;
    const ssize_t count = TEMP_FAILURE_RETRY(read(socket, chunk.data(), chunk.size()));
    if (count <= 0) return std::nullopt;
    unread.append(chunk.data(), count);
  }
  std::string line = unread.substr(0, unread.find('\n'));
  // What was read beyond the newline stays for the next call.
  unread.erase(0, line.size() + 1);
  return line;
}

void Channel::TakeOverOutput() {
  dup2(socket, STDOUT_FILENO);
  dup2(socket, STDERR_FILENO);
}

}  // namespace tools
