#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/file_store.h"
#include "engine/base/fields/type_info.h"
#include "engine/scene/system.h"

namespace engine {

class Node;

/// Loads assets and templates by name, and keeps them for as long as the world lives.
///
/// Loading one loads all that its `Ref` fields name; they may refer to each other in a circle. A
/// load that fails throws an `Error` that names the asset, and leaves nothing half-loaded behind.
class Assets : public System, public Linker {
 public:
  Assets();
  ~Assets() override;

  /// `T` is a kind of asset. For a template it is `Node`, or a component on its root.
  template <class T>
  Ref<T> Load(std::string_view name) {
    const Fits fits = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
    return dynamic_cast<T*>(&Load(name, fits, typeid(T)));
  }

  bool Contains(std::string_view name) const;

  /// The names of the assets and templates that start with `prefix`, sorted.
  std::vector<std::string> Names(std::string_view prefix = {}) const;

  /// The bytes of a file in a pack.
  std::string ReadFile(std::string_view name) const;

  /// A scene or template as a new tree, outside the world, that is not kept here.
  std::unique_ptr<Node> ReadTree(std::string_view name);

  /// Makes the files of `store` available. They hide those of the same name mounted before.
  void Mount(std::shared_ptr<const FileStore> store);

  // Content from memory, for tests and tools.

  /// `json` is an asset, `{"$type": "Item", ...}`, or a node as `NodeReader` takes it.
  void AddJson(std::string_view name, std::string json);
  void AddFile(std::string name, std::string bytes);

  /// Takes an asset that code has set up. Its `OnLoaded` does not run.
  template <class T>
  Ref<T> Add(std::string name, std::unique_ptr<T> asset) {
    const Ref<T> added = asset.get();
    Keep(std::move(name), std::move(asset));
    return added;
  }

  Object* Resolve(const Value& reference, const Fits& fits) override;

 private:
  /// What one outermost load has brought in so far.
  struct Batch {
    std::vector<std::string> begun;
    std::vector<Asset*> read;
  };

  Object& Load(std::string_view name, const Fits& fits, const std::type_info& wanted);
  Object* Choose(std::string_view name, const Fits& fits);
  void InBatch(const std::function<void()>& work);
  void Read(const std::string& name);
  void RequireAsset(std::string_view name) const;
  Value ReadDocument(std::string_view name) const;
  const FileStore* StoreOf(std::string_view file) const;
  void Keep(std::string name, std::unique_ptr<Object> object);

  std::vector<std::shared_ptr<const FileStore>> stores;
  std::map<std::string, std::string, std::less<>> addedFiles;
  std::map<std::string, std::unique_ptr<Object>, std::less<>> loaded;
  Batch* batch = nullptr;
};

/// `LoadAsset<Texture>("icons/wood")`.
template <class T>
Ref<T> LoadAsset(std::string_view name) {
  return GetSystem<Assets>().Load<T>(name);
}

inline std::string ReadAssetFile(std::string_view name) {
  return GetSystem<Assets>().ReadFile(name);
}

}  // namespace engine
