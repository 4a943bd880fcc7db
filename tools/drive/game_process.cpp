/*
 * Runs the game in a child process and drives it over a channel, strictly in turns: one line out,
 * one line back. `VerbServer` is the child's half and wraps each piece of work in a reply;
 * `GameProcess` is the script's half, which sends calls and unpacks the replies. Every reply also
 * carries the log since the last one and the time on the game's clock.
 */
#include "tools/drive/game_process.h"

#include <csignal>

#include "engine/base/error.h"

// Each side sends one line of JSON in turn. The script's says {"verb", "arguments"}, or null to
// quit. The game's says {"result" or "error", "log", "seconds"}, first to tell that it has started.

namespace drive {
namespace {

using engine::Value;

/// The game's side.
class VerbServer {
 public:
  VerbServer(tools::Channel& script, const tools::Launch& launch)
      : script(script), launch(launch) {}

  void Serve() {
    // Nobody asks for this reply. The constructor of `GameProcess` waits for it, to learn that the
    // start is over or why it failed.
    Reply([this] { return Start(); });
    while (const std::optional<std::string> line = script.ReadLine()) {
      const Value call = Value::Parse(*line);
      // Leaving `Serve` here lets the process end, which `GameProcess::Quit` waits for.
      if (call.IsNull()) return Reply([this] { return Quit(); });
      Reply([&] { return Run(call); });
    }
  }

 private:
  Value Start() {
    game.emplace(launch);
    return {};
  }

  Value Run(const Value& call) {
    return GameVerbs().at(call["verb"].AsString())(*game, {call["arguments"].AsList()});
  }

  Value Quit() {
    game->Quit();
    return {};
  }

  void Reply(const std::function<Value()>& work) {
    Value reply;
    // A failure becomes part of the reply, so that the log and the time still reach the script
    // with it.
    try {
      reply.Set("result", work());
    } catch (const std::exception& error) {
      reply.Set("error", error.what());
    }
    // Empties the list as it is sent, so each entry is heard once.
    reply.Set("log", std::exchange(log, {}));
    reply.Set("seconds", (engine::DeviceNow() - launch.clock).TotalSeconds());
    script.WriteLine(reply.ToJson());
  }

  tools::Channel& script;
  const tools::Launch& launch;
  Value::List log;
  // Stands after `log`, which it fills, and before `game`, so it still listens while the game is
  // destroyed.
  engine::LogListener listener{[this](engine::LogLevel level, std::string_view text) {
    log.push_back(Value::Members{{"level", static_cast<int>(level)}, {"text", std::string(text)}});
  }};
  std::optional<tools::ScriptedGame> game;
};

}  // namespace

GameProcess::GameProcess(const tools::Launch& launch, engine::LogListener::Callback hearLog)
    : hearLog(std::move(hearLog)),
      start(launch.clock),
      process([&](tools::Channel& script) { VerbServer(script, launch).Serve(); }) {
  AwaitReply();
}

Value GameProcess::Call(const std::string& verb, const Arguments& arguments) {
  const Value call = Value::Members{{"verb", verb}, {"arguments", arguments.values}};
  process.GetChannel().WriteLine(call.ToJson());
  return AwaitReply();
}

void GameProcess::Quit() {
  process.GetChannel().WriteLine(Value().ToJson());
  AwaitReply();
  // The game has replied by now, but it can still fail on its way out, which only the exit code
  // tells.
  if (process.Wait() != 0) throw engine::Error("the game ended with code {}", process.Wait());
}

// No reply is read, so the clock stays at what the last reply told.
void GameProcess::Kill() {
  process.Signal(SIGKILL);
  process.Wait();
}

Value GameProcess::AwaitReply() {
  const std::optional<std::string> line = process.GetChannel().ReadLine();
  if (!line) throw engine::Error("the game crashed with code {}", process.Wait());

  const Value reply = Value::Parse(*line);
  // The time and the log are taken before an error is thrown, so a failed call still moves the
  // clock and leaves its log lines.
  seconds = reply["seconds"].AsNumber();
  for (const Value& entry : reply["log"].AsList()) {
    hearLog(static_cast<engine::LogLevel>(entry["level"].AsInteger()), entry["text"].AsString());
  }
  if (const Value* error = reply.Find("error")) throw engine::Error("{}", error->AsString());
  return reply["result"];
}

}  // namespace drive
