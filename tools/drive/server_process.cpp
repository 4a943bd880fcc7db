#include "tools/drive/server_process.h"

#include "engine/base/error.h"
#include "engine/base/values/math.h"
#include "tools/server/http_host.h"

namespace drive {
namespace {

using engine::Value;

/// Tells its port, and then answers each command with an empty line once it has carried it out.
void Serve(tools::Channel& channel, const std::filesystem::path& dataFolder, int port) {
  server::HttpHost host({.dataFolder = dataFolder}, port);
  channel.WriteLine(std::to_string(host.Port()));
  while (const std::optional<std::string> line = channel.ReadLine()) {
    const Value command = Value::Parse(*line);
    if (const Value* clock = command.Find("clock")) {
      engine::SetDeviceClock(engine::DateTime::FromIso(clock->AsString()));
    } else if (const Value* call = command.Find("stall")) {
      host.Stall(call->AsString());
    } else {
      host.Fail(command["fail"].AsString(), engine::ToInt(command["times"].AsNumber()));
    }
    channel.WriteLine("");
  }
}

}  // namespace

std::string ServerProcess::Start(const std::filesystem::path& dataFolder, engine::DateTime clock) {
  if (process) throw engine::Error("the server is running already");
  process.emplace([&](tools::Channel& channel) {
    engine::SetDeviceClock(clock);
    Serve(channel, dataFolder, port);
  });
  const std::optional<std::string> greeting = process->GetChannel().ReadLine();
  if (!greeting) throw engine::Error("the server did not start");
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

void ServerProcess::Command(const Value& command) {
  if (!process) throw engine::Error("the server is not running");
  process->GetChannel().WriteLine(command.ToJson());
  if (!process->GetChannel().ReadLine()) throw engine::Error("the server has crashed");
}

}  // namespace drive
