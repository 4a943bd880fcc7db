/*
 * Turns plain data into a tree of nodes in two passes. The constructor runs Build, which recurses
 * through the children, makes the nodes and components, and queues each component with its data.
 * ReadFields then fills the components in, by which time the nodes that a `$ref` can name exist.
 * While a component is being read, `holder` tells Resolve where to begin its search; references
 * without a `$ref` go to the linker that ReadFields was given.
 */
#include "engine/scene/node_reader.h"

#include "engine/base/fields/fields.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

// A missing or null member counts as an empty list. That list is static because a reference to it
// is returned.
const Value::List& ListOf(const Value& document, std::string_view member) {
  static const Value::List kNone;
  return document[member].IsNull() ? kNone : document[member].AsList();
}

std::unique_ptr<Component> CreateComponent(const Value& document) {
  std::unique_ptr<Object> object = CreateObject(document);
  // The type is checked while `object` still owns the result, so the throw frees it.
  if (!dynamic_cast<Component*>(object.get())) {
    throw Error("{} is not a component", document["$type"].AsString());
  }
  return std::unique_ptr<Component>(static_cast<Component*>(object.release()));
}

Node& FindNear(Node& holder, const std::string& path) {
  if (path == ".") return holder;
  // The search stops at the first level with a match. One "Flame" under the parent wins over two
  // under the grandparent, but two under the parent throw without looking further up.
  for (Ref<Node> around = &holder; around; around = around->Parent()) {
    const std::vector<Ref<Node>> matches = around->FindAll(path);
    if (matches.size() == 1) return *matches[0];
    if (matches.size() > 1) {
      throw Error("\"{}\" could mean {} or {}", path, matches[0]->Path(), matches[1]->Path());
    }
  }
  throw Error("there is no node \"{}\"", path);
}

}  // namespace

NodeReader::NodeReader(const Value& document) : root(std::make_unique<Node>()) {
  Build(*root, document);
}

void NodeReader::Build(Node& node, const Value& document) {
  try {
    Value own;
    for (const auto& [name, member] : document.AsRecord()) {
      if (name != "components" && name != "children") own.Set(name, member);
    }
    // The name is set ahead of the other fields, so that an error in one of those can already name
    // the node.
    if (own["name"].IsString()) node.name = own["name"].AsString();
    Codec<Node>::Read(node, own, {this});

    for (const Value& component : ListOf(document, "components")) {
      unread.emplace_back(node.Add(CreateComponent(component)).Get(), &component);
    }
  } catch (const Error& error) {
    throw Error("node {}: {}", node.Path(), error.what());
  }
  // Outside the `try`, since a child's error carries its own path. Inside it, every ancestor would
  // add another prefix.
  for (const Value& child : ListOf(document, "children")) {
    Build(node.Adopt(std::make_unique<Node>()), child);
  }
}

void NodeReader::ReadFields(Linker& assetLinker) {
  assets = &assetLinker;
  for (const auto& [component, document] : unread) {
    holder = &component->GetNode();
    try {
      ReadObject(*component, *document, {this});
    } catch (const Error& error) {
      throw Error("node {}: {}: {}", holder->Path(), (*document)["$type"].AsString(), error.what());
    }
  }
  unread.clear();
}

Object* NodeReader::Choose(Node& node, const Fits& fits) {
  for (const auto& component : node.components) {
    if (fits(*component)) return component.get();
  }
  return fits(node) ? &node : nullptr;
}

Object* NodeReader::Resolve(const Value& reference, const Fits& fits) {
  const Value* path = reference.Find("$ref");
  return path ? Choose(FindNear(*holder, path->AsString()), fits)
              : assets->Resolve(reference, fits);
}

void NodeReader::CheckAsset(std::string_view name) { assets->CheckAsset(name); }

void NodeReader::CheckText(std::string_view table, std::string_view key) {
  assets->CheckText(table, key);
}

}  // namespace engine
