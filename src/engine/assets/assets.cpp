/*
 * Finds content by name in memory or in mounted stores, builds objects from its JSON and keeps
 * them. Load and Resolve both go through Choose, which reads what is not loaded yet. Reading
 * fields comes back through Resolve for each reference, so one load may pull in many others; they
 * share the outermost batch. That batch runs the OnLoaded hooks once all fields are read, or
 * removes everything it began if an error is thrown.
 */
#include "engine/assets/assets.h"

#include <set>

#include "engine/base/fields/codecs.h"
#include "engine/scene/component.h"
#include "engine/scene/node_reader.h"

namespace engine {
namespace {

std::string PlaceOf(std::string_view asset) { return fmt::format("asset \"{}\"", asset); }

}  // namespace

Assets::Assets() = default;
Assets::~Assets() = default;

bool Assets::Contains(std::string_view name) const {
  const std::string file = AssetFileName(name);
  // An asset handed over by code has no file, so the loaded objects count as well.
  return loaded.contains(name) || addedFiles.contains(file) || StoreOf(file);
}

std::vector<std::string> Assets::Names(std::string_view prefix) const {
  std::set<std::string> names;
  const auto addFile = [&](std::string_view file) {
    if (const auto name = AssetInFile(file); name && name->starts_with(prefix)) names.insert(*name);
  };
  for (const auto& store : stores) std::ranges::for_each(store->Names(), addFile);
  for (const auto& [file, bytes] : addedFiles) addFile(file);
  for (const auto& [name, object] : loaded) addFile(AssetFileName(name));
  // The set sorts the names, and lists once a name that several sources have.
  return {names.begin(), names.end()};
}

std::string Assets::ReadFile(std::string_view name) const {
  // Files added from memory hide those of the same name in any store.
  if (const auto added = addedFiles.find(name); added != addedFiles.end()) return added->second;
  const FileStore* store = StoreOf(name);
  if (!store) throw Error("there is no file \"{}\" in the content", name);
  return store->Read(name);
}

std::unique_ptr<Node> Assets::ReadTree(std::string_view name) {
  std::unique_ptr<Node> tree;
  RequireAsset(name);
  // The batch is for what the tree refers to: those assets are kept, and get their hooks or are
  // removed on failure. The tree itself is in neither list.
  InBatch([&] {
    ReadAt(PlaceOf(name), [&] {
      const Value document = ReadDocument(name);
      NodeReader reader(document);
      tree = reader.TakeRoot();
      reader.ReadFields(*this);
    });
  });
  return tree;
}

void Assets::Mount(std::shared_ptr<const FileStore> store) { stores.push_back(std::move(store)); }

void Assets::AddJson(std::string_view name, std::string json) {
  AddFile(AssetFileName(name), std::move(json));
}

void Assets::AddFile(std::string name, std::string bytes) {
  // This does not touch an object already loaded under the name; Load goes on returning that one.
  addedFiles.insert_or_assign(std::move(name), std::move(bytes));
}

Object* Assets::Resolve(const Value& reference, const Fits& fits) {
  if (!reference.IsString()) throw Error("only a component can refer to a node");
  return Choose(reference.AsString(), fits);
}

Object& Assets::Load(std::string_view name, const Fits& fits, const std::type_info& wanted) {
  Object* object = Choose(name, fits);
  if (!object) throw Error("{} is no {}", PlaceOf(name), NameOf(wanted));
  return *object;
}

// Null means that the name was loaded but nothing there fits. Load turns that into an error, while
// Resolve hands it to its caller.
Object* Assets::Choose(std::string_view name, const Fits& fits) {
  if (!loaded.contains(name)) {
    RequireAsset(name);
    InBatch([&] { ReadAt(PlaceOf(name), [&] { Read(std::string(name)); }); });
  }
  // Within a circle of references this may be an object whose fields are still being read.
  Object& object = *loaded.find(name)->second;
  if (auto* root = dynamic_cast<Node*>(&object)) return NodeReader::Choose(*root, fits);
  return fits(object) ? &object : nullptr;
}

void Assets::InBatch(const std::function<void()>& work) {
  // A nested load joins the open batch, and leaves its hooks and its cleaning up to the outermost
  // one.
  if (batch) return work();

  Batch own;
  batch = &own;
  try {
    work();
    // What a hook loads is a batch of its own, and so is complete when the hook gets it.
    batch = nullptr;
    for (Asset* asset : own.read) ReadAt(PlaceOf(asset->Name()), [&] { asset->OnLoaded(); });
  } catch (...) {
    batch = nullptr;
    for (const std::string& name : own.begun) loaded.erase(name);
    throw;
  }
}

// Each object is kept before its fields are read, so that a circle of references ends at it.
void Assets::Read(const std::string& name) {
  const Value document = ReadDocument(name);
  // Noted before anything is kept, so that a failure at any later step is undone.
  batch->begun.push_back(name);
  if (!document.Find("$type")) {
    NodeReader reader(document);
    Keep(name, reader.TakeRoot());
    reader.ReadFields(*this);
    return;
  }

  std::unique_ptr<Object> object = CreateObject(document);
  auto* asset = dynamic_cast<Asset*>(object.get());
  if (!asset) throw Error("a {} is not an asset", document["$type"].AsString());
  Keep(name, std::move(object));
  ReadObject(*asset, document, {this});
  // Added after its fields are read, and so after what they load: if A refers to B, the order is
  // B, A, and B's hook runs first.
  batch->read.push_back(asset);
}

void Assets::RequireAsset(std::string_view name) const {
  if (!Contains(name)) throw Error("there is no {}", PlaceOf(name));
}

Value Assets::ReadDocument(std::string_view name) const {
  return Value::Parse(ReadFile(AssetFileName(name)));
}

const FileStore* Assets::StoreOf(std::string_view file) const {
  // Searched from the back, so the store mounted last wins.
  const auto found = std::find_if(stores.rbegin(), stores.rend(),
                                  [&](const auto& store) { return store->Contains(file); });
  return found == stores.rend() ? nullptr : found->get();
}

void Assets::Keep(std::string name, std::unique_ptr<Object> object) {
  if (auto* asset = dynamic_cast<Asset*>(object.get())) asset->assetName = name;
  // An object already kept under this name is destroyed here.
  loaded.insert_or_assign(std::move(name), std::move(object));
}

}  // namespace engine
