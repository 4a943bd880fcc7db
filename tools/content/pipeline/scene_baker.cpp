/*
 * Runs scene bakes over the compiled trees and puts the results back into the output. Each tree is
 * loaded as engine nodes and also kept as a document; bakes look at the nodes, while their changes
 * go into the document. A bake job notes the files it reads, so that it can be skipped when
 * neither they, the tree nor the versions of its bakes have changed. What a job made, new or from
 * the cache, then replaces or joins the entries in the output.
 */
#include "tools/content/pipeline/scene_baker.h"

#include "engine/assets/assets.h"
#include "engine/base/fields/codecs.h"
#include "engine/scene/world.h"
#include "tools/content/pipeline/builder.h"
#include "tools/content/pipeline/output.h"
#include "tools/content/pipeline/report.h"
#include "tools/content/pipeline/step_registry.h"

namespace content {
namespace {

using engine::Component;
using engine::Node;
using engine::Value;

/// Lets a job see which files the assets of its scene are loaded from.
class JobFiles : public engine::FileStore {
 public:
  explicit JobFiles(CachedJob& job) : job(job) {}

  std::vector<std::string> Names() const override { return {}; }
  // Asking counts as looking, so an asset that was missing is noted as an input too.
  bool Contains(std::string_view name) const override {
    return job.Exists(Input::Kind::Output, name);
  }
  std::string Read(std::string_view name) const override { return job.ReadFile(name); }

 private:
  CachedJob& job;
};

class BakeJob : public CachedJob, public SceneJob {
 public:
  using CachedJob::CachedJob;

  void Bake(Value document) {
    const engine::World world;
    auto& assets = engine::GetSystem<engine::Assets>();
    assets.Mount(std::make_shared<JobFiles>(*this));
    const std::unique_ptr<Node> tree = assets.ReadTree(Name());
    // Points into `tree`, so it holds only until this method returns.
    root = tree.get();
    MatchComponents(*root, document);

    for (const auto& component : root->GetAllInChildren<Component>(engine::Search::All)) {
      const std::string type = (*documents.at(component.Get()))["$type"].AsString();
      const SceneBake bake = FindStep<SceneBake>(type);
      // Most code paths here rest on the component's type having a bake; for one without, `bake`
      // is null and nothing runs.
      if (bake) engine::ReadAt(component->GetNode().Path(), [&] { bake(*this, *component); });
    }
    AddAsset(Name(), document);
  }

  Node& Root() override { return *root; }

  // Changes the document alone; the loaded component keeps its old value. Throws for a component
  // that was not in the tree when it was matched.
  void SetField(const Component& component, std::string_view field, Value value) override {
    documents.at(&component)->Set(field, std::move(value));
  }

  void ReplaceAsset(const std::string& asset, const Value& document) override {
    // The part has the document's JSON as its key, so an unchanged asset need not be added again.
    // Absorbing it makes its files count as made by this job.
    CachedJob part = Part(asset);
    Absorb(part.Run(document.ToJson(), [&] { part.AddAsset(asset, document); }));
  }

 private:
  // Pairs by position: the second component of a node belongs to the second entry of its
  // "components", and children likewise. The stored pointers lead into those lists, so the lists
  // must not change in length while bakes run.
  void MatchComponents(const Node& node, Value& document) {
    std::size_t index = 0;
    for (const auto& component : node.GetAll<Component>()) {
      documents[component.Get()] = &document.Find("components")->AsList().at(index++);
    }
    for (int child = 0; child < node.ChildCount(); ++child) {
      MatchComponents(node.Child(child), document.Find("children")->AsList().at(child));
    }
  }

  Node* root = nullptr;
  std::map<const Component*, Value*> documents;
};

/// The versions of the bakes that a tree needs; empty when it needs none.
std::string BakeVersions(const Value& node) {
  // Versions are joined in tree order, a node before its children. The result goes into the job's
  // key, so a new version of one bake runs the job again.
  std::string versions;
  if (const Value* components = node.Find("components")) {
    for (const Value& component : components->AsList()) {
      for (const Step& step : StepsNamed(component["$type"].AsString())) {
        if (std::holds_alternative<SceneBake>(step.code)) versions += step.version;
      }
    }
  }
  if (const Value* children = node.Find("children")) {
    for (const Value& child : children->AsList()) versions += BakeVersions(child);
  }
  return versions;
}

void BakeAsset(Builder& builder, Output& output, const std::string& name, Output::File file) {
  const Value document = output.ReadAsset(name);
  // A "$type" at the top marks a single asset rather than a tree, so it has nothing to bake.
  const std::string versions = document.Find("$type") ? "" : BakeVersions(document);
  if (versions.empty()) return;

  // It belongs to no source, since it may read what any of them has made.
  BakeJob job(builder, "", name);
  const Product baked = job.Run(file.hash + versions, [&] { job.Bake(document); });
  // Files that a bake made take over the scene's source, so later mistakes in them are reported
  // there.
  for (const auto& [made, hash] : baked.files) output.files[made] = {hash, file.source};
}

}  // namespace

void BakeScenes(Builder& builder, Output& output, Report& report) {
  // `Names` gives a copy, so bakes may add files during the loop; those are not visited. The entry
  // is copied too, since baking may overwrite it.
  for (const std::string& fileName : output.Names()) {
    const Output::File file = output.files.at(fileName);
    if (const auto name = engine::AssetInFile(fileName)) {
      report.Attempt(file.source, [&] { BakeAsset(builder, output, *name, file); });
    }
  }
}

}  // namespace content
