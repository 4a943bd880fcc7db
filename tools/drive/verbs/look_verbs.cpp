// Waiting, and looking at the game.

#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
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

// Without an argument, one frame's worth of time passes.
Value Wait(ScriptedGame& game, const Arguments& arguments) {
  game.Wait(arguments.Number(0, ScriptedGame::kFrameSeconds));
  return {};
}

Value Scene(ScriptedGame&, const Arguments&) { return engine::World::Current().SceneName(); }

Value HasQuit(ScriptedGame& game, const Arguments&) { return game.HasQuit(); }

// A path that leads nowhere gives false rather than an error. The node still has to be checked,
// because FindNode falls back to hidden ones.
Value Visible(ScriptedGame&, const Arguments& arguments) {
  const engine::Ref<engine::Node> node = FindNode(arguments.Text(0));
  return node && IsVisible(*node);
}

// Throws when nothing matches, but a hidden node will do, so a script that cares must ask for its
// visibility as well.
Value Text(ScriptedGame&, const Arguments& arguments) {
  return engine::ShownText(RequireNode(arguments.Text(0)));
}

Value Position(ScriptedGame&, const Arguments& arguments) {
  const engine::Vector3 position = RequireNode(arguments.Text(0)).Position();
  return Value::Members{{"x", position.x}, {"y", position.y}, {"z", position.z}};
}

/// `translate(table, text)`: the text in the chosen language of the table's entry whose key, or
/// else whose English text, that is.
Value Translate(ScriptedGame&, const Arguments& arguments) {
  const std::string table = arguments.Text(0);
  const std::string wanted = arguments.Text(1);
  const std::string name = engine::StringTable::AssetNameOf(table);
  // Checked before loading, so that the error carries the table's name as the script wrote it.
  if (!engine::GetSystem<engine::Assets>().Contains(name)) {
    throw engine::Error("there is no table {}", table);
  }
  const auto& entries = engine::LoadAsset<engine::StringTable>(name)->entries;
  // A key wins over an English text. For "Exit", an entry with that key is taken at once; only
  // without one are the entries searched for the first whose English text is exactly "Exit".
  auto entry = entries.find(wanted);
  if (entry == entries.end()) {
    entry = std::ranges::find_if(entries, [&](const auto& candidate) {
      // An entry may lack English, so that is ruled out before its text is compared.
      const auto english = candidate.second.find("en");
      return english != candidate.second.end() && english->second == wanted;
    });
  }
  if (entry == entries.end()) throw engine::Error("the table {} has no \"{}\"", table, wanted);
  const auto text =
      entry->second.find(engine::GetSystem<engine::Localization>().SelectedLanguage());
  // There is no falling back to English here. The error gives the entry's key, even when the
  // script named it by its English text.
  if (text == entry->second.end()) {
    throw engine::Error("\"{}\" of the table {} has no text in the chosen language", entry->first,
                        table);
  }
  return text->second;
}

/// Fails while a label shows a key for want of its text in the language.
Value CheckKeys(ScriptedGame&, const Arguments&) {
  if (const auto keys = engine::FindShownKeys(); !keys.empty()) {
    throw engine::Error("a key shows in place of its text: {}", fmt::join(keys, "; "));
  }
  return {};
}

// Saves the picture as "menu.png" for the argument "menu", then fails if what it shows has text
// that overflows or bare keys.
Value Screenshot(ScriptedGame& game, const Arguments& arguments) {
  const auto file = engine::PathWithin(game.GetLaunch().outFolder, arguments.Text(0) + ".png");
  auto& renderer = engine::GetSystem<engine::Renderer>();
  // Draws the present state anew before the pixels are read, without stepping the game.
  renderer.DrawFrame();
  renderer.ReadPixels().SavePng(file);

  fmt::print(stderr, "Screenshot: {}\n", file.string());

  // The checks come after the file is saved and its path printed, so a failing screen still leaves
  // a picture to look at. Overflowing text is reported first; keys are looked for only once all
  // text fits.
  if (const auto overflows = engine::FindOverflowingText(); !overflows.empty()) {
    throw engine::Error("text does not fit: {}", fmt::join(overflows, "; "));
  }
  CheckKeys(game, {});
  return file.string();
}

const bool kIsAdded = AddGameVerbs({
    {"wait", Wait},
    {"scene", Scene},
    {"has_quit", HasQuit},
    {"visible", Visible},
    {"text", Text},
    {"position", Position},
    {"screenshot", Screenshot},
    {"check_keys", CheckKeys},
    {"translate", Translate},
});

}  // namespace
}  // namespace drive
