/*
 * Runs the game server in a child process and steers it with one line of JSON per command. The
 * methods of `ServerProcess` each build a command and pass it to `Command`, which waits for the
 * reply; in the child, `Serve` reads the lines and `Carry` acts on the host or its backend. As
 * each command waits for its answer, its effect is in place when the method returns.
 */
#include "tools/drive/server_process.h"

#include "engine/base/error.h"
#include "engine/base/values/math.h"
#include "tools/server/http_host.h"

namespace drive {
namespace {

using engine::Value;

// The key that is present picks the command, and its value is the main argument. Further arguments
// have keys of their own: {"fail": "x", "times": 2} makes the call x fail with a count of 2.
// Commands with nothing to tell answer with an empty value.
Value Carry(server::HttpHost& host, const Value& command) {
  backend::Backend& backend = host.Backend();
  if (const Value* clock = command.Find("clock")) {
    // Sets the clock of the server's process only; the script and the game have their own.
    engine::SetDeviceClock(engine::DateTime::FromIso(clock->AsString()));
  } else if (const Value* call = command.Find("stall")) {
    host.Stall(call->AsString());
  } else if (const Value* call = command.Find("fail")) {
    host.Fail(call->AsString(), engine::ToInt(command["times"].AsNumber()));
  } else if (const Value* call = command.Find("answer")) {
    // This "answer" names the call to be answered. The "answer" in a reply, which `Serve` writes,
    // holds a command's result.
    host.AnswerWith(call->AsString(), command["with"].ToJson());
  } else if (const Value* request = command.Find("competition")) {
    return backend.MoveCompetition(*request);
  } else if (const Value* letter = command.Find("letter")) {
    backend.PlantLetter(command["login"].AsString(), *letter);
  } else if (const Value* rivals = command.Find("rivals")) {
    backend.AddRivals(*rivals);
  } else if (command.Find("ranking")) {
    return backend.Ranking();
  } else {
    throw engine::Error("no such command");
  }
  return {};
}

/// Tells its port, and then answers each command with a line, {"answer": ...} or {"error": ...},
/// once it has carried it out.
void Serve(tools::Channel& channel, const std::filesystem::path& dataFolder, int port) {
  // One host serves for the life of the process, so stalls, failures and backend changes act on
  // the same server that the game talks to.
  server::HttpHost host({.dataFolder = dataFolder}, port);
  // `Start` waits for this line, so the host exists before the address is given out.
  channel.WriteLine(std::to_string(host.Port()));
  while (const std::optional<std::string> line = channel.ReadLine()) {
    Value reply;
    try {
      // An error in a command is sent back as text and the loop goes on, so the server survives a
      // bad command.
      reply = Value::Members{{"answer", Carry(host, Value::Parse(*line))}};
    } catch (const engine::Error& error) {
      reply = Value::Members{{"error", error.what()}};
    }
    channel.WriteLine(reply.ToJson());
  }
}

}  // namespace

std::string ServerProcess::Start(const std::filesystem::path& dataFolder, engine::DateTime clock) {
  if (process) throw engine::Error("the server is running already");
  process.emplace([&](tools::Channel& channel) {
    // Set before the host is made, so that it starts at the journey's time.
    engine::SetDeviceClock(clock);
    Serve(channel, dataFolder, port);
  });
  const std::optional<std::string> greeting = process->GetChannel().ReadLine();
  if (!greeting) throw engine::Error("the server did not start");
  // Kept in the parent, where it outlives the process: the next start passes it to the host, and
  // the address stays the same.
  port = std::stoi(*greeting);
  return fmt::format("http://127.0.0.1:{}", port);
}

void ServerProcess::SetClock(engine::DateTime clock) {
  Command(Value::Members{{"clock", clock.ToIso()}});
}

void ServerProcess::Fail(const std::string& call, int times) {
  Command(Value::Members{{"fail", call}, {"times", times}});
}

void ServerProcess::Stall(const std::string& call) { Command(Value::Members{{"stall", call}}); }

void ServerProcess::AnswerWith(const std::string& call, const Value& record) {
  Command(Value::Members{{"answer", call}, {"with", record}});
}

Value ServerProcess::MoveCompetition(const Value& request) {
  return Command(Value::Members{{"competition", request}});
}

void ServerProcess::PlantLetter(const std::string& login, const Value& letter) {
  Command(Value::Members{{"letter", letter}, {"login", login}});
}

void ServerProcess::AddRivals(const Value& rivals) { Command(Value::Members{{"rivals", rivals}}); }

// `Carry` only looks for the key; the value is not read.
Value ServerProcess::Ranking() { return Command(Value::Members{{"ranking", true}}); }

Value ServerProcess::Command(const Value& command) {
  if (!process) throw engine::Error("the server is not running");
  process->GetChannel().WriteLine(command.ToJson());
  const std::optional<std::string> line = process->GetChannel().ReadLine();
  // The child answers every command, even a failed one, so the end of the channel here means that
  // the process is gone.
  if (!line) throw engine::Error("the server has crashed");
  const Value reply = Value::Parse(*line);
  if (const Value* error = reply.Find("error")) throw engine::Error("{}", error->AsString());
  return reply["answer"];
}

}  // namespace drive
