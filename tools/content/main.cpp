#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/assets/remote_content.h"
#include "tools/content/compiler.h"

namespace {

constexpr const char* kProgram = "vireluna-content";

/// Those of the checkout that this program was built in, as build/<preset>/bin/vireluna-content.
content::Folders DefaultFolders() {
  const std::filesystem::path output = engine::ShippedContentFolder();
  const std::filesystem::path build = output.parent_path().parent_path();
  return {build.parent_path() / "content", output, build / "content-cache"};
}

bool CompileAndReport(const content::Folders& folders) {
  const content::CompileResult result = content::Compile(folders);
  for (const std::string& problem : result.problems) fmt::print(stderr, "{}\n", problem);
  return result.problems.empty();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Compiles content/ into packs and a catalogue.", kProgram);
  content::Folders folders = DefaultFolders();
  app.add_option("--source", folders.source, "The folder of the authored content");
  app.add_option("--content", folders.output, "The folder for the packs and the catalogue");
  app.add_option("--cache", folders.cache, "The folder for what earlier builds have made")
      ->envname("VIRELUNA_CONTENT_CACHE");

  try {
    app.parse(argc, argv);
    return CompileAndReport(folders) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", kProgram, error.what());
    return EXIT_FAILURE;
  }
}
