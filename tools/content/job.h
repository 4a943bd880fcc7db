#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields/value.h"

namespace engine {
class Component;
class Node;
}  // namespace engine

namespace content {

/// One cached step of the content build. It runs again only when something that it has read through
/// this interface changes, so it must read nothing else. It fails by throwing `engine::Error`; the
/// compiler adds the name of the file.
class Job {
 public:
  virtual ~Job() = default;

  /// The asset that is being made, such as "models/house". The name of all that the job adds starts
  /// with it: "models/house", "models/house.glb", "models/house/Roof".
  virtual const std::string& Name() const = 0;

  /// `document` is an asset, `{"$type": "Model", "file": "models/house.glb"}`, or a node tree.
  virtual void AddAsset(std::string_view name, const engine::Value& document) = 0;
  /// A file for `engine::ReadAssetFile`.
  virtual void AddFile(std::string_view name, std::string_view bytes) = 0;

  /// A source file, by its path under content/.
  virtual std::string ReadSource(std::string_view path) = 0;

  /// The names of the sources that lie directly in a folder under content/, sorted.
  virtual std::vector<std::string> NamesIn(std::string_view folder) = 0;
  /// The paths of the folders directly in a folder under content/ that hold sources, sorted.
  virtual std::vector<std::string> FoldersIn(std::string_view folder) = 0;

  /// What another source compiles to, before any scene bake. It is compiled now if need be.
  virtual engine::Value ReadAsset(std::string_view name) = 0;
  virtual std::string ReadFile(std::string_view name) = 0;
};

/// A job on a scene or template whose nodes are built, in a world of its own where assets load as
/// in the game. The tree is outside that world, so no hook has run and only `IsActiveSelf` tells.
class SceneJob : public virtual Job {
 public:
  virtual engine::Node& Root() = 0;

  /// Sets a field in the compiled scene, to an asset's name for instance. The built tree stays as
  /// it is. Such a field must be optional, since the tree is built before the bake.
  virtual void SetField(const engine::Component& component, std::string_view field,
                        engine::Value value) = 0;

  /// Compiles another asset to `document` instead, for data about the scene that is needed without
  /// it.
  virtual void ReplaceAsset(const std::string& name, const engine::Value& document) = 0;
};

}  // namespace content
