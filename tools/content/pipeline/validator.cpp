/*
 * Loads the compiled assets in a world of its own and reports what fails or finds fault with
 * itself. The assets system reads through a view of the output that can withhold packs that are
 * not shipped. A first pass loads shipped assets with those packs withheld, and a second the
 * others with everything there. Text checks during both passes gather the string keys that are
 * handed back at the end.
 */
#include "tools/content/pipeline/validator.h"

#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "engine/scene/world.h"
#include "tools/content/pipeline/output.h"
#include "tools/content/pipeline/pack_plan.h"
#include "tools/content/pipeline/report.h"

namespace content {
namespace {

using engine::Error;

/// The files as a device has them, before or after its downloads.
class DeviceFiles : public engine::FileStore {
 public:
  DeviceFiles(const Output& output, const PackPlan& plan) : output(output), plan(plan) {}

  std::vector<std::string> Names() const override { return output.Names(); }
  // Answers for withheld packs too, so needing one fails in `Read`, with an error that names the
  // pack, rather than looking like a missing file.
  bool Contains(std::string_view name) const override { return output.Contains(name); }

  std::string Read(std::string_view name) const override {
    const engine::PackInfo& pack = plan.PackOf(name);
    if (pack.isShipped || isDownloaded) return output.Read(name);
    throw Error("shipped content needs it, but its pack \"{}\" is not shipped", pack.name);
  }

  // Switched between the passes of `ValidateContent`, which shares this object with the assets
  // system.
  bool isDownloaded = false;

 private:
  const Output& output;
  const PackPlan& plan;
};

class CheckingAssets : public engine::Assets {
 public:
  void CheckAsset(std::string_view name) override {
    if (!Contains(name)) throw Error("there is no asset \"{}\"", name);
  }

  void CheckText(std::string_view table, std::string_view key) override {
    // An empty key stands for no text, and is neither looked up nor noted.
    if (key.empty()) return;
    // Noted before the lookup, so a key that no table has is among the used ones too.
    usedKeys.emplace(table, key);
    if (engine::GetSystem<engine::Localization>().Find(table, key)) return;
    throw Error("the string table \"{}\" has no key \"{}\"", table, key);
  }

  std::set<TextKey> usedKeys;
};

engine::Problems ProblemsOf(const engine::Object& object, std::string_view place) {
  engine::Problems problems;
  object.Validate(problems);
  for (std::string& problem : problems) problem = fmt::format("{}: {}", place, problem);
  return problems;
}

engine::Problems ProblemsOfAsset(const std::string& name) {
  // Loaded as a plain object first, since the name does not tell an asset from a tree. An asset
  // validates itself; for a tree, each component does.
  const auto object = engine::LoadAsset<engine::Object>(name);
  const std::string place = fmt::format("asset \"{}\"", name);
  if (object.As<engine::Asset>()) return ProblemsOf(*object, place);

  engine::Problems problems;
  const auto root = engine::LoadAsset<engine::Node>(name);
  for (const auto& each : root->GetAllInChildren<engine::Component>(engine::Search::All)) {
    const engine::Component& component = *each;
    const std::string where = fmt::format("{}: {}: {}", place, component.GetNode().Path(),
                                          engine::NameOf(typeid(component)));
    std::ranges::move(ProblemsOf(component, where), std::back_inserter(problems));
  }
  return problems;
}

}  // namespace

std::set<TextKey> ValidateContent(const Output& output, const PackPlan& plan, Report& report) {
  const engine::World world;
  const auto files = std::make_shared<DeviceFiles>(output, plan);
  auto owned = std::make_unique<CheckingAssets>();
  // Stays good after the move below, which hands over the pointer and leaves the object where it
  // is.
  CheckingAssets& assets = *owned;
  engine::ProvideSystem<engine::Assets>(std::move(owned)).Mount(files);

  for (const bool isShipped : {true, false}) {
    // A shipped asset that reads from an unshipped pack fails in the first pass; an unshipped one
    // may read from either kind in the second.
    files->isDownloaded = !isShipped;
    for (const std::string& file : output.Names()) {
      const auto name = engine::AssetInFile(file);
      if (!name || plan.PackOf(file).isShipped != isShipped) continue;
      const std::string& source = output.files.at(file).source;
      // One attempt for each asset, so that a failed load does not keep the rest from being
      // checked.
      report.Attempt(source, [&] {
        for (const std::string& problem : ProblemsOfAsset(*name)) report.Add(source, problem);
      });
    }
  }
  return std::move(assets.usedKeys);
}

}  // namespace content
