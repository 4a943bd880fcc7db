/*
 * Finds the assets that the options name, plans a shot for each yaw and time, and draws the shots
 * one by one into a single image. DrawPreview first has PlanSheet work in a temporary world, which
 * is gone before the world for drawing is made with a window of the planned cell size. All shots
 * share that second world, so Present clears it before each. Draw then fixes the order within a
 * shot: subject, stage, camera, caption, frames, pose, pixels.
 */
#include "tools/content/preview/preview.h"

#include "engine/animation/rig.h"
#include "engine/assets/assets.h"
#include "engine/assets/loading.h"
#include "engine/assets/localization.h"
#include "engine/assets/remote_content.h"
#include "engine/base/log.h"
#include "engine/base/values/random.h"
#include "engine/models/clip.h"
#include "engine/platform/window/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/node_reader.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/widget.h"
#include "tools/content/preview/stage.h"

namespace content {
namespace {

using namespace engine;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kSettlingFrames = 3;
constexpr float kUsualYaw = -30;
constexpr float kUsualPitch = 22;
constexpr Vector2Int kSingleSize{1280, 720};
constexpr int kSheetWidth = 1800;

// No yaw is not the same as a yaw of 0: only without one may a scene keep its own camera.
struct Shot {
  std::string name;
  std::optional<float> yaw;
  float time = 0;
};

Assets& AllAssets() { return GetSystem<Assets>(); }

/// Empty for a tree of nodes.
std::string TypeOf(const std::string& asset) {
  const Value document = Value::Parse(ReadAssetFile(AssetFileName(asset)));
  return document.Find("$type") ? document["$type"].AsString() : "";
}

// A model's "/nodes" template is left out because TreeOf draws it for the model itself, so a
// folder does not show each model twice.
bool CanBeDrawn(const std::string& asset) {
  const std::string type = TypeOf(asset);
  return type == "Model" || type == "Sprite" || (type.empty() && !asset.ends_with("/nodes"));
}

// An asset of exactly this name wins, then one in the scene folder, and only then is the name
// taken for a folder.
std::vector<std::string> AssetsMeantBy(const std::string& name) {
  for (const std::string& full : {name, std::string(kSceneFolder) + name}) {
    if (AllAssets().Contains(full) && CanBeDrawn(full)) return {full};
  }
  std::vector<std::string> found = AllAssets().Names(name.ends_with('/') ? name : name + "/");
  std::erase_if(found, std::not_fn(CanBeDrawn));
  if (found.empty()) throw Error("there is nothing to draw by the name \"{}\"", name);
  return found;
}

std::vector<Shot> PlanShots(const PreviewOptions& options) {
  std::vector<std::optional<float>> yaws(options.yaws.begin(), options.yaws.end());
  // One empty yaw stands for "none given", so that the loop over yaws still runs once.
  if (yaws.empty()) yaws.emplace_back();
  std::vector<Shot> shots;
  for (const std::string& name : options.names) {
    for (const std::string& asset : AssetsMeantBy(name)) {
      for (const std::optional<float> yaw : yaws) {
        for (const float time : options.times) shots.push_back({asset, yaw, time});
      }
    }
  }
  return shots;
}

/// A node on a canvas of its own, filling the screen between two heights given as fractions.
std::unique_ptr<Node> Overlay(double bottom, double top, Value graphic) {
  // The anchors leave 2% of the width free on either side. The caller owns the tree, which enters
  // the world only by Instantiate.
  const Value document = Value::Members{
      {"name", "Overlay"},
      {"components", Value::List{Value::Members{{"$type", "Canvas"}, {"sortOrder", 10'000}},
                                 Value::Members{{"$type", "Widget"},
                                                {"anchorMin", Value::List{0.02, bottom}},
                                                {"anchorMax", Value::List{0.98, top}}},
                                 std::move(graphic)}}};
  NodeReader reader(document);
  reader.ReadFields(AllAssets());
  return reader.TakeRoot();
}

std::unique_ptr<Node> TreeOf(const std::string& asset) {
  const std::string type = TypeOf(asset);
  if (type != "Sprite") return AllAssets().ReadTree(type == "Model" ? asset + "/nodes" : asset);
  return Overlay(0.18, 0.94,
                 Value::Members{{"$type", "Picture"}, {"sprite", asset}, {"isIcon", true}});
}

// Its strip ends at 0.16 of the height, just below the 0.18 where a sprite's picture begins.
void AddCaption(const std::string& text) {
  Overlay(
      0.01, 0.16,
      Value::Members{{"$type", "Label"}, {"text", text}, {"fontSize", 56}, {"color", "#22303A"}})
      ->Instantiate();
}

void Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) World::Current().Step(kFrameSeconds);
}

/// The game's components expect its managers and a save, which a preview does not have.
void RemoveGameComponents(const Node& tree) {
  // GCC and Clang mangle engine::Camera as "N6engine6CameraE", so this prefix marks the types
  // inside namespace engine.
  constexpr std::string_view kMangledEngine = "N6engine";
  for (const Ref<Component>& each : tree.GetAllInChildren<Component>(Search::All)) {
    // Through a reference, typeid gives the component's actual class and not Component.
    Component& component = *each;
    if (!std::string_view(typeid(component).name()).starts_with(kMangledEngine)) {
      component.DestroyComponent();
    }
  }
}

void Show(Node& node) {
  node.SetActive(true);
  if (const Ref<FadeGroup> group = node.Get<FadeGroup>()) group->SetShown(true);
}

/// Replaces all that is in the world by the asset.
Node& Present(const std::string& asset, const PreviewOptions& options) {
  const std::unique_ptr<Node> tree = TreeOf(asset);
  // This happens before Instantiate, so the game's components never enter the world.
  if (!options.runsGameCode) RemoveGameComponents(*tree);
  // A camera or light left from the last shot would be taken for the new subject's own by Draw and
  // SetUpStage.
  for (const Ref<Node>& old : World::Current().Root().Children()) old->Destroy();
  Step(1);

  Show(*tree);
  // A path switches on its own node only, so a node below a hidden parent needs the parent's path
  // as well.
  for (const std::string& path : options.shown) {
    if (!tree->Find(path)) throw Error("\"{}\" has no node \"{}\"", asset, path);
    Show(*tree->Find(path));
  }
  const Ref<Node> holder = Node::Create("Preview");
  // A widget that brings no canvas gets one from its holder.
  if (tree->Get<Widget>() && !tree->Get<Canvas>()) holder->Add<Canvas>();
  return *tree->Instantiate(holder);
}

void Pose(Node& subject, const Shot& shot, const std::string& clipName) {
  // The model's own clip comes first: "walk" for "models/cow" is sought as
  // "models/cow/clips/walk", then as "walk".
  const std::string own = shot.name + "/clips/" + clipName;
  const Ref<Clip> clip = LoadAsset<Clip>(AllAssets().Contains(own) ? own : clipName);
  Rig rig;
  rig.Mix(subject, *clip, shot.time);
  rig.Apply();
}

Image Draw(const Shot& shot, const PreviewOptions& options, bool isOnSheet) {
  Node& subject = Present(shot.name, options);
  // This must be asked before SetUpStage, which adds a camera where there is none. A zoom alone
  // does not replace a scene's own view.
  const bool keepsOwnView = Camera::Main() && !shot.yaw && !options.pitch && !options.target;
  SetUpStage(subject);
  if (!keepsOwnView) {
    AimCamera(subject, {shot.yaw.value_or(kUsualYaw), options.pitch.value_or(kUsualPitch),
                        options.zoom, options.target});
  }
  const std::string measures = HasMeshes(subject) ? "\n" + MeasuresOf(subject) : "";
  if (isOnSheet || (HasMeshes(subject) && !keepsOwnView)) AddCaption(shot.name + measures);

  // A time of 0.5 gives 3 + 30 = 33 frames, and a time of 0 still gets the three for settling.
  Step(kSettlingFrames + RoundToInt(shot.time / kFrameSeconds));
  // The pose comes after the last step, so no frame runs between it and the drawing.
  if (!options.clip.empty()) Pose(subject, shot, options.clip);
  for (const std::string& line : FindOverflowingText()) LogWarning("{}: {}", shot.name, line);
  GetSystem<Renderer>().DrawFrame();
  return GetSystem<Renderer>().ReadPixels();
}

// The picture has to fit into the sheet at this corner, as nothing is clipped.
void Paste(Image& sheet, const Image& picture, Vector2Int corner) {
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x)
      sheet.At(corner.x + x, corner.y + y) = picture.At(x, y);
  }
}

struct Sheet {
  std::vector<Shot> shots;
  Vector2Int cells;     ///< Columns and rows.
  Vector2Int cellSize;  ///< In pixels.
};

/// In a world of its own, since the window comes before a world's assets and needs its size.
Sheet PlanSheet(const std::filesystem::path& contentFolder, const PreviewOptions& options) {
  const World world;
  MountContent(contentFolder);
  std::vector<Shot> shots = PlanShots(options);
  const std::string& first = shots.front().name;
  // The first shot decides for the whole sheet: a tree with widgets gets wide cells, anything else
  // square ones.
  const bool isWide = TypeOf(first).empty() && TreeOf(first)->GetInChildren<Widget>();

  const int count = static_cast<int>(shots.size());
  const float aspect = static_cast<float>(kSingleSize.x) / kSingleSize.y;
  // Four wide shots give 2 columns of 900 x 506 pixels. Five square ones give ceil(sqrt(5 * 1.78))
  // = 3 columns of 600 pixels, in (5 + 2) / 3 = 2 rows.
  const int columns = std::min(count, CeilToInt(std::sqrt(count * (isWide ? 1 : aspect))));
  const int width = kSheetWidth / columns;
  const Vector2Int cell{width, isWide ? RoundToInt(width / aspect) : width};
  return {std::move(shots),
          {columns, (count + columns - 1) / columns},
          options.size.value_or(count == 1 ? kSingleSize : cell)};
}

void SelectLanguage(const std::string& code) {
  auto& localization = GetSystem<Localization>();
  localization.SelectLanguage(code);
  // A code that did not become the selected one is how an unknown language shows.
  if (localization.SelectedLanguage() != code) throw Error("there is no language \"{}\"", code);
}

}  // namespace

Image DrawPreview(const std::filesystem::path& contentFolder, const PreviewOptions& options) {
  const auto [shots, cells, cellSize] = PlanSheet(contentFolder, options);
  const World world;
  ProvideSystem(std::make_unique<Window>(WindowOptions{.size = cellSize, .isOffscreen = true}));
  MountContent(contentFolder);
  // A fixed seed repeats the same random numbers in every run.
  SeedRandom(0);
  if (!options.language.empty()) SelectLanguage(options.language);

  Image sheet(cellSize * cells);
  for (int index = 0; index < std::ssize(shots); ++index) {
    // Rows count upwards from the bottom of the image, so the first shot goes to the highest row:
    // with 3 columns and 2 rows, shot 0 lands in (0, 1) and shot 4 in (1, 0).
    const Vector2Int cell{index % cells.x, cells.y - 1 - index / cells.x};
    Paste(sheet, Draw(shots[index], options, shots.size() > 1), cell * cellSize);
  }
  return sheet;
}

}  // namespace content
