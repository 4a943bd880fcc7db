/*
 * Turns what a script returns into assets. Plain assets are added to the job at once, while
 * recipes are put aside, generated in parallel as cached jobs of their own, and then absorbed into
 * the job that ran the script.
 */
#include "tools/content/lua/script_assets.h"

#include "engine/base/fields/codecs.h"
#include "tools/content/lua/script.h"
#include "tools/content/parallel.h"
#include "tools/content/pipeline/cached_job.h"
#include "tools/content/pipeline/step_registry.h"

namespace content {
namespace {

using engine::Value;

struct Recipe {
  std::string name;
  // Points into the value that the script returned, which must live until the recipe has run.
  const Value* value;
  Generator generator;
  std::string version;
};

/// Adds the plain assets in `value`, and puts its recipes aside.
void AddOrDefer(CachedJob& job, const std::string& name, const Value& value,
                std::vector<Recipe>& recipes) {
  // Groups may be nested. Under "models", the key "house" gives "models/house".
  if (const Value* several = value.Find("$assets")) {
    for (const auto& [key, entry] : several->AsRecord()) {
      AddOrDefer(job, name + "/" + key, entry, recipes);
    }
    return;
  }
  // An empty list is let through, because an empty Lua table does not show whether it was meant as
  // a record.
  if (!value.IsRecord() && value != Value(Value::List())) {
    throw engine::Error("\"{}\" is not an asset or a node: is a return missing?", name);
  }

  if (const Value* type = value.Find("$type")) {
    const std::string version = job.LookAt(Input::Kind::Step, type->AsString());
    if (const Generator generator = FindStep<Generator>(type->AsString())) {
      recipes.push_back({name, &value, generator, version});
      return;
    }
  }
  job.AddAsset(name, value);
}

Product Generate(CachedJob job, const Recipe& recipe) {
  // The key joins the generator's version and the recipe's JSON, so a change to either makes it
  // run again.
  return job.Run(recipe.version + recipe.value->ToJson(), [&] {
    engine::ReadAt(recipe.name, [&] { recipe.generator(job, *recipe.value); });
  });
}

}  // namespace

void AddScriptAssets(CachedJob& job, const std::string& path) {
  const Value returned = RunScript(job, path);
  std::vector<Recipe> recipes;
  AddOrDefer(job, job.Name(), returned, recipes);

  std::vector<Product> products(recipes.size());
  ParallelFor(recipes.size(), [&](std::size_t index) {
    products[index] = Generate(job.Part(recipes[index].name), recipes[index]);
  });
  // Done on one thread and in the order of the recipes, whichever of them finished first.
  for (const Product& product : products) job.Absorb(product);
}

}  // namespace content
