/*
 * Gives a test a throwaway project: Write puts sources into a temporary folder, and Compile runs
 * the content compiler over them and hands back what it reports.
 */
#pragma once

#include <map>
#include <string>

#include "engine/platform/files.h"
#include "tests/support/world_test.h"
#include "tools/content/compiler.h"

namespace tests {

/// Compiles a content folder that the test writes.
class CompilerTest : public testing::Test {
 protected:
  using Files = std::map<std::string, std::string>;

  void Write(const Files& files) {
    for (const auto& [path, text] : files) engine::WriteFileAtomically(folders.source / path, text);
  }

  content::CompileResult Compile() { return content::Compile(folders); }

  // Declared before folders, whose initializer calls folder.Path().
  TemporaryFolder folder;
  content::Folders folders{folder.Path() / "source", folder.Path() / "output",
                           folder.Path() / "cache"};
};

}  // namespace tests
