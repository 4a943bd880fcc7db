/*
 * Keeps the registered steps by name, each with a version that changes when the sources of its
 * topic do.
 */
#include "tools/content/pipeline/step_registry.h"

#include <map>

#include <fmt/format.h>

namespace content {
namespace {

auto& Steps() {
  // Made on the first call, so steps can register during static initialisation, whichever source
  // file comes first.
  static std::map<std::string, std::vector<Step>, std::less<>> steps;
  return steps;
}

std::string_view TopicOf(std::string_view sourceFile) {
  constexpr std::string_view kToolFolder = "tools/content/";
  // For "/src/tools/content/svg/a.cpp" this gives "svg". The last match counts, in case a parent
  // folder has the same path in it.
  const std::size_t start = sourceFile.rfind(kToolFolder);
  if (start == std::string_view::npos) return {};
  sourceFile.remove_prefix(start + kToolFolder.size());
  return sourceFile.substr(0, sourceFile.find('/'));
}

}  // namespace

bool RegisterStep(std::string_view sourceFile, std::string_view name, StepCode code, int version) {
  const std::string_view hash = TopicHash(TopicOf(sourceFile));
  // The hash "ab" and version 3 give "ab.3", so raising the number alone also makes a new version.
  Steps()[std::string(name)].push_back({code, fmt::format("{}.{}", hash, version)});
  return true;
}

const std::vector<Step>& StepsNamed(std::string_view name) {
  static const std::vector<Step> kNone;
  const auto found = Steps().find(name);
  return found == Steps().end() ? kNone : found->second;
}

std::string_view TopicHash(std::string_view topic) {
  static const std::map<std::string_view, std::string_view> kHashes = {
#include "topic_hashes.inc"
  };
  const auto found = kHashes.find(topic);
  return found == kHashes.end() ? "" : found->second;
}

}  // namespace content
