// Waiting, and looking at the game.

#include "engine/platform/files.h"
#include "engine/render/renderer.h"
#include "engine/widgets/inspection.h"
#include "tools/drive/targets.h"
#include "tools/drive/verb.h"
#include "tools/support/scripted_game.h"

namespace drive {
namespace {

using engine::Value;
using tools::ScriptedGame;

Value Wait(ScriptedGame& game, const Arguments& arguments) {
  game.Wait(arguments.Number(0, ScriptedGame::kFrameSeconds));
  return {};
}

Value Scene(ScriptedGame&, const Arguments&) { return engine::World::Current().SceneName(); }

Value Clock(ScriptedGame&, const Arguments&) { return engine::DeviceNow().ToIso(); }

Value HasQuit(ScriptedGame& game, const Arguments&) { return game.HasQuit(); }

Value Visible(ScriptedGame&, const Arguments& arguments) {
  const engine::Ref<engine::Node> node = FindNode(arguments.Text(0));
  return node && IsVisible(*node);
}

Value Text(ScriptedGame&, const Arguments& arguments) {
  return engine::ShownText(RequireNode(arguments.Text(0)));
}

Value Position(ScriptedGame&, const Arguments& arguments) {
  const engine::Vector3 position = RequireNode(arguments.Text(0)).Position();
  return Value::Members{{"x", position.x}, {"y", position.y}, {"z", position.z}};
}

Value Screenshot(ScriptedGame& game, const Arguments& arguments) {
  const auto file = engine::PathWithin(game.GetLaunch().outFolder, arguments.Text(0) + ".png");
  auto& renderer = engine::GetSystem<engine::Renderer>();
  renderer.DrawFrame();
  renderer.ReadPixels().SavePng(file);

  fmt::print(stderr, "Screenshot: {}\n", file.string());

  if (const auto overflows = engine::FindOverflowingText(); !overflows.empty()) {
    throw engine::Error("text does not fit: {}", fmt::join(overflows, "; "));
  }
  return file.string();
}

const bool kIsAdded = AddGameVerbs({
    {"wait", Wait},
    {"scene", Scene},
    {"clock", Clock},
    {"has_quit", HasQuit},
    {"visible", Visible},
    {"text", Text},
    {"position", Position},
    {"screenshot", Screenshot},
});

}  // namespace
}  // namespace drive
