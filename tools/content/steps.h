#pragma once

// How a topic in tools/content/<topic>/ teaches the compiler a new kind of content:
//
//     CONTENT_IMPORTER(".svg", ImportSvg);            // a kind of source file
//     CONTENT_GENERATOR("Tune", GenerateTune);        // a Lua file that returns `Tune { ... }`
//     CONTENT_FUNCTION("model_nodes", ModelNodes);    // a global function in Lua
//     CONTENT_SCENE_BAKE("NavMeshSurface", Bake);     // each tree that has this component
//
// Results are cached by a hash of the inputs and of the step's version. That version is the hash of
// the topic's folder, so editing a step reruns it, and editing the game does not. When a change in
// the engine alters what a step makes, raise the number after the function: `(".svg", Import, 2)`.
//
// The first three run on worker threads, side by side: they must create no `engine::Object` (no
// asset, no node) and use no system. Scene bakes run on the main thread.

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/fields/value.h"
#include "tools/content/job.h"

namespace content {

/// Adds the assets and files for one source file. `path` is the file's path under content/. Files
/// whose name starts with '_' are not imported, only read by others.
using Importer = void (*)(Job& job, const std::string& path);

/// Adds the assets and files for a recipe. The recipe's type is a constructor in Lua, and may share
/// its name with the kind of asset that it makes. See also `ReadRecipe`.
using Generator = void (*)(Job& job, const engine::Value& recipe);

/// Called from Lua with plain data, within the job of the calling file.
using Function = engine::Value (*)(Job& job, const engine::Value::List& arguments);

/// Called for each component of the type that it is registered for.
using SceneBake = void (*)(SceneJob& job, engine::Component& component);

using StepCode = std::variant<Importer, Generator, Function, SceneBake>;

/// For the macros below.
bool RegisterStep(std::string_view sourceFile, std::string_view name, StepCode code,
                  int version = 1);

}  // namespace content

#define CONTENT_JOIN(a, b) a##b
#define CONTENT_UNIQUE(line) CONTENT_JOIN(kIsStepRegistered, line)
#define CONTENT_STEP(Kind, name, function, ...)                                          \
  [[maybe_unused]] static const bool CONTENT_UNIQUE(__LINE__) = ::content::RegisterStep( \
      __FILE__, name, static_cast<::content::Kind>(function) __VA_OPT__(, ) __VA_ARGS__)

#define CONTENT_IMPORTER(extension, ...) CONTENT_STEP(Importer, extension, __VA_ARGS__)
#define CONTENT_GENERATOR(type, ...) CONTENT_STEP(Generator, type, __VA_ARGS__)
#define CONTENT_FUNCTION(name, ...) CONTENT_STEP(Function, name, __VA_ARGS__)
#define CONTENT_SCENE_BAKE(componentType, ...) CONTENT_STEP(SceneBake, componentType, __VA_ARGS__)
