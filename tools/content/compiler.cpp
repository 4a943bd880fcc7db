/*
 * Compiles every source in parallel, then merges the string tables, checks the catalogues, bakes
 * the scenes and validates the result, all over one shared Output. Each stage runs only while the
 * report is still empty, so the first stage to find a problem ends the work, and the packs are
 * written last of all.
 */
#include "tools/content/compiler.h"

#include "engine/base/error.h"
#include "tools/content/catalogue/catalogue_rules.h"
#include "tools/content/parallel.h"
#include "tools/content/pipeline/builder.h"
#include "tools/content/pipeline/output.h"
#include "tools/content/pipeline/pack_plan.h"
#include "tools/content/pipeline/report.h"
#include "tools/content/pipeline/scene_baker.h"
#include "tools/content/pipeline/string_tables.h"
#include "tools/content/pipeline/validator.h"

namespace content {
namespace {

void CompileSources(Builder& builder, Output& output, Report& report) {
  const std::vector<std::string>& sources = builder.Sources();
  ParallelFor(sources.size(), [&](std::size_t index) {
    report.Attempt(sources[index], [&] { builder.Build(sources[index]); });
  });
  if (!report.IsEmpty()) return;

  // The parallel part is over here, so one thread fills output.files. It goes in the order of
  // Sources(), so which of two sources counts as the first maker of a file does not depend on
  // timing.
  for (const std::string& source : sources) {
    for (const auto& [name, hash] : builder.Build(source).files) {
      // try_emplace leaves an entry that is already there alone, so `kept` still names the first
      // source and the problem can name both.
      const auto [kept, isNew] = output.files.try_emplace(name, Output::File{hash, source});
      if (isNew) continue;
      report.Add(source, fmt::format("{} makes \"{}\" too", SourcePlace(kept->second.source),
                                     engine::AssetInFile(name).value_or(name)));
    }
  }
}

}  // namespace

CompileResult Compile(const Folders& folders) {
  const Cache cache(folders.cache);
  Builder builder(folders.source, cache);
  const PackPlan plan(builder);
  Output output(cache);
  Report report;

  // A stage that follows a failed one would only report the consequences.
  CompileSources(builder, output, report);
  std::map<TextKey, std::string> keys;
  if (report.IsEmpty()) keys = MergeStringTables(output, report);
  if (report.IsEmpty()) CheckCatalogues(builder, output, report);
  if (report.IsEmpty()) BakeScenes(builder, output, report);
  std::set<TextKey> usedKeys;
  if (report.IsEmpty()) usedKeys = ValidateContent(output, plan, report);
  if (report.IsEmpty() && !folders.code.empty()) {
    WarnOfUnusedKeys(keys, usedKeys, folders.code, report);
  }
  if (report.IsEmpty()) plan.Write(output, cache, folders.output);
  return {report.Lines(), report.WarningLines(), builder.JobsRun()};
}

}  // namespace content
