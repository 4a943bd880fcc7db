/*
 * Runs the content tool, which compiles the content or, when the first argument is preview,
 * compiles it and then draws a picture. Both commands start from the same default folders,
 * register options whose callbacks write into local variables, and hand Run a lambda that works
 * from those variables. Bad option text and mistakes in the content are both raised as
 * engine::Error.
 */
#include <charconv>
#include <cstdlib>
#include <sstream>

#include "app/command_line.h"
#include "engine/assets/remote_content.h"
#include "engine/base/error.h"
#include "tools/content/compiler.h"
#include "tools/content/preview/preview.h"

namespace {

using Text = const std::string&;

/// Those of the checkout that this program was built in, as build/<preset>/bin/vireluna-content.
content::Folders DefaultFolders() {
  // With an output of /w/build/debug/content, build is /w/build, so the sources are in /w/content,
  // the code in /w/src and the cache in /w/build/content-cache, outside the preset's own folder.
  const std::filesystem::path output = engine::ShippedContentFolder();
  const std::filesystem::path build = output.parent_path().parent_path();
  // getenv gives null for an unset variable. A set one replaces the default folder, and --cache
  // can still replace that.
  const char* cache = std::getenv("VIRELUNA_CONTENT_CACHE");
  return {build.parent_path() / "content", output, cache ? cache : build / "content-cache",
          build.parent_path() / "src"};
}

// The callbacks refer to the caller's folders, so that object has to outlive the last use of the
// command line.
void AddFolders(app::CommandLine& commandLine, content::Folders& folders) {
  commandLine.Add("--source", "DIR", "The authored content",
                  [&](Text text) { folders.source = text; });
  commandLine.Add("--packs", "DIR", "Where the packs and the catalogue go",
                  [&](Text text) { folders.output = text; });
  commandLine.Add("--cache", "DIR", "What earlier builds have made (or $VIRELUNA_CONTENT_CACHE)",
                  [&](Text text) { folders.cache = text; });
  commandLine.Add("--code", "DIR", "The game's code, for the string keys that it uses",
                  [&](Text text) { folders.code = text; });
}

void CompileOrThrow(const content::Folders& folders) {
  const content::CompileResult result = content::Compile(folders);
  // Warnings and problems are all printed before the throw, so one build shows every mistake it
  // found. Warnings alone do not fail it.
  for (const std::string& warning : result.warnings) fmt::print(stderr, "warning: {}\n", warning);
  for (const std::string& problem : result.problems) fmt::print(stderr, "{}\n", problem);
  if (!result.problems.empty()) {
    throw engine::Error("the content has {} mistake(s)", result.problems.size());
  }
}

std::vector<std::string> ReadList(Text text) {
  std::vector<std::string> entries;
  std::istringstream stream(text);
  // "a,,b" gives three entries, the middle one empty, but "a," gives just "a", because getline
  // finds nothing after the last comma. Empty text gives no entries and is refused below.
  for (std::string entry; std::getline(stream, entry, ',');) entries.push_back(entry);
  if (entries.empty()) throw engine::Error("it is empty");
  return entries;
}

float ReadFloat(Text text) {
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character it cannot use: for "1.5x" end points at the x, and for
  // a clean number at the string's closing null. It also accepts inf and nan, which isfinite turns
  // away.
  if (error != std::errc() || *end || !std::isfinite(number)) {
    throw engine::Error("\"{}\" is not a number", text);
  }
  return number;
}

std::vector<float> ReadFloats(Text text) {
  std::vector<float> numbers;
  // An empty entry is no number, so "1,,2" fails as a whole.
  std::ranges::transform(ReadList(text), std::back_inserter(numbers), ReadFloat);
  return numbers;
}

engine::Vector3 ReadPoint(Text text) {
  const std::vector<float> numbers = ReadFloats(text);
  if (numbers.size() != 3) throw engine::Error("\"{}\" is not a point such as 1,0,2", text);
  return {numbers[0], numbers[1], numbers[2]};
}

// An option that is not given leaves the default in options. As in AddFolders, the callbacks refer
// to the caller's object.
void AddPreviewOptions(app::CommandLine& line, content::PreviewOptions& options) {
  line.Add("NAME", "NAME,...", "Models, sprites, templates, screens, scenes, or folders of them",
           [&](Text text) { options.names = ReadList(text); });
  line.Add("--size", "WxH", "Of each picture",
           [&](Text text) { options.size = app::ReadSize(text); });
  line.Add("--language", "CODE", "Such as ru", [&](Text text) { options.language = text; });
  line.Add("--yaw", "DEGREES,...", "Around the subject; 0 faces its front, which is +Z",
           [&](Text text) { options.yaws = ReadFloats(text); });
  line.Add("--pitch", "DEGREES", "To look down",
           [&](Text text) { options.pitch = ReadFloat(text); });
  line.Add("--zoom", "FACTOR", "1 shows it whole",
           [&](Text text) { options.zoom = ReadFloat(text); });
  line.Add("--target", "X,Y,Z", "The point to look at",
           [&](Text text) { options.target = ReadPoint(text); });
  line.Add("--time", "SECONDS,...", "To run before drawing",
           [&](Text text) { options.times = ReadFloats(text); });
  line.Add("--clip", "NAME", "A clip to pose it in, at that time",
           [&](Text text) { options.clip = text; });
  line.Add("--show", "PATH,...", "Nodes to switch on and fade in",
           [&](Text text) { options.shown = ReadList(text); });
  line.AddFlag("--game-code", "Run the game's components too", options.runsGameCode);
}

int RunCompiler(int argc, char** argv) {
  app::CommandLine commandLine("vireluna-content",
                               "Compiles content/ into packs and a catalogue.\n"
                               "`vireluna-content preview NAME` also draws a piece of it.");
  content::Folders folders = DefaultFolders();
  AddFolders(commandLine, folders);
  return commandLine.Run(argc, argv, [&] { CompileOrThrow(folders); });
}

int RunPreview(int argc, char** argv) {
  app::CommandLine commandLine("vireluna-content preview",
                               "Compiles the content, and draws a piece of it to a PNG file.");
  content::Folders folders = DefaultFolders();
  content::PreviewOptions options;
  // This is worked out before any option is read, so --packs does not move the default picture.
  std::filesystem::path picture = folders.output.parent_path() / "preview.png";
  AddPreviewOptions(commandLine, options);
  commandLine.Add("--out", "FILE", "The picture (default: build/<preset>/preview.png)",
                  [&](Text text) { picture = std::filesystem::absolute(text); });
  AddFolders(commandLine, folders);
  return commandLine.Run(argc, argv, [&] {
    // The packs must be up to date before DrawPreview reads them. A mistake in the content throws
    // here, and then no picture is written.
    CompileOrThrow(folders);
    content::DrawPreview(folders.output, options).SavePng(picture);
    // Only the path goes to standard output, as CompileOrThrow prints to standard error, so a
    // script can capture it.
    fmt::print("{}\n", picture.string());
  });
}

}  // namespace

int main(int argc, char** argv) {
  // argv[1] is null when there are no arguments, so argc is tested first.
  const bool isPreview = argc > 1 && std::string_view(argv[1]) == "preview";
  // Shifting by one puts "preview" where the program's name would be, so RunPreview gets the usual
  // layout.
  return isPreview ? RunPreview(argc - 1, argv + 1) : RunCompiler(argc, argv);
}
