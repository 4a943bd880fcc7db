/*
 * Forks a child joined to its parent by a socket pair, and kills and reaps it in the destructor.
 * Running a program is the same fork, with work that points the output at the channel and calls
 * `execv`.
 */
#include "tools/support/child_process.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "engine/base/error.h"

namespace tools {
namespace {

/// Leaves by `exit`, so that the leak checker runs but the parent's objects are not destroyed.
[[noreturn]] void BeChild(int socket, const std::function<void(Channel&)>& work) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  try {
    Channel channel(socket);
    work(channel);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    std::exit(1);
  }
  std::exit(0);
}

}  // namespace

ChildProcess::ChildProcess(const std::function<void(Channel&)>& work) {
  int ends[2];
  // SOCK_CLOEXEC closes both ends when a program is executed; the copies made by `dup2` stay open
  // there.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    throw engine::Error("cannot connect to a new process: {}", std::strerror(errno));
  }
  channel = std::make_unique<Channel>(ends[0]);

  std::fflush(nullptr);  // Or both processes would print what is still buffered.
  id = fork();
  if (id == 0) {
    channel.reset();
    BeChild(ends[1], work);
  }
  // If the parent kept this end, its reads would not see the channel close when the child is gone.
  close(ends[1]);
  // The destructor does not run after this throw, so `kill` is not called with -1, which would
  // mean every process it may signal.
  if (id < 0) throw engine::Error("cannot start a process: {}", std::strerror(errno));
}

ChildProcess::ChildProcess(const std::filesystem::path& program, std::vector<std::string> arguments,
                           const std::map<std::string, std::string>& environment)
    : ChildProcess([&](Channel& parent) {
        parent.TakeOverOutput();
        for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), true);
        arguments.insert(arguments.begin(), program);
        std::vector<char*> list;
        for (std::string& argument : arguments) list.push_back(argument.data());
        list.push_back(nullptr);
        execv(program.c_str(), list.data());
        // Reached only when `execv` fails. `BeChild` prints the error into the channel and exits
        // with 1.
        throw engine::Error("cannot run {}: {}", program.string(), std::strerror(errno));
      }) {}

ChildProcess::~ChildProcess() {
  Signal(SIGKILL);
  Wait();
}

void ChildProcess::Signal(int signal) const {
  // Once the child is reaped, its id may belong to another process.
  if (!exitCode) kill(id, signal);
}

int ChildProcess::Wait() {
  if (!exitCode) {
    int status = 0;
    TEMP_FAILURE_RETRY(waitpid(id, &status, 0));
    // SIGKILL, for example, gives 128 + 9 = 137.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return *exitCode;
}

}  // namespace tools
