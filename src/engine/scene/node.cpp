/*
 * Keeps the scene tree: who owns whom, which nodes are active, and when components hear of it.
 * Nodes join through `Adopt` and leave through `Detach`, which move ownership but run no hooks.
 * Callers then use `RefreshActive`, which first settles the flags of the whole subtree and then
 * refreshes the affected components. Hooks may change the tree, so lists that outlive a hook hold
 * `Ref`s or are collected again.
 */
#include "engine/scene/node.h"

#include "engine/base/fields/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A match uses up the first name of the path; other nodes pass the path on whole, which lets names
// lie at any depth. For "Menu/Exit", everything below "Menu" is searched for "Exit", including
// below an "Exit" already found. Inactive nodes match too.
void CollectMatches(const Node& node, std::string_view path, std::vector<Ref<Node>>& matches) {
  const size_t slash = path.find('/');
  if (node.Name() == path.substr(0, slash)) {
    if (slash == std::string_view::npos) {
      matches.push_back(const_cast<Node*>(&node));
    } else {
      path.remove_prefix(slash + 1);
    }
  }
  for (int index = 0; index < node.ChildCount(); ++index) {
    CollectMatches(node.Child(index), path, matches);
  }
}

// `wanted` must be among `owners`, as the result of the search is used unchecked. The order of the
// rest is kept.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* wanted) {
  const auto place = std::ranges::find(owners, wanted, &std::unique_ptr<T>::get);
  std::unique_ptr<T> taken = std::move(*place);
  owners.erase(place);
  return taken;
}

}  // namespace

ENGINE_REGISTER(Node);

void Node::Describe(Fields<Node>& fields) {
  fields.Optional("name", &Node::name);
  fields.Optional("active", &Node::isActiveSelf);
  fields.Optional("layer", &Node::layer);
  fields.Optional("tag", &Node::tag);
  fields.Optional("position", &Node::localPosition);
  fields.Optional("rotation", &Node::localRotation);
  fields.Optional("scale", &Node::localScale);
  fields.Action("SetActive", &Node::SetActive);
}

Node::Node() = default;
Node::~Node() = default;

// Coming and going

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  auto created = std::make_unique<Node>();
  created->name = std::move(name);
  Node& node = (parent ? *parent : World::Current().Root()).Adopt(std::move(created));
  node.RefreshActive();
  return &node;
}

Ref<Node> Node::Instantiate(Ref<Node> parent) const {
  Node& copy = (parent ? *parent : World::Current().Root()).Adopt(Clone());
  copy.RefreshActive();
  return &copy;
}

Ref<Node> Node::Instantiate(Vector3 position, Quaternion rotation, Ref<Node> parent) const {
  Node& copy = (parent ? *parent : World::Current().Root()).Adopt(Clone());
  // Placed before `RefreshActive`, so that `OnCreate` already sees this pose.
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  copy.RefreshActive();
  return &copy;
}

std::unique_ptr<Node> Node::Clone() const {
  // Everything is made before any field is copied, so that references have somewhere to lead.
  std::vector<std::pair<const Object*, Object*>> pairs;
  const auto makeTree = [&pairs](const auto& self, const Node& original) -> std::unique_ptr<Node> {
    auto copy = std::make_unique<Node>();
    pairs.emplace_back(&original, copy.get());
    for (const auto& component : original.components) {
      std::unique_ptr<Component> twin(
          static_cast<Component*>(CreateObjectLike(*component).release()));
      pairs.emplace_back(component.get(), twin.get());
      // The copy is not in the world yet, so this only stores the twin and runs no hook.
      copy->AddComponent(std::move(twin));
    }
    for (const auto& child : original.children) copy->Adopt(self(self, *child));
    return copy;
  };
  std::unique_ptr<Node> copy = makeTree(makeTree, *this);

  Copies copies;
  // Maps each original's identity to its copy, so a field that refers to a node inside the tree
  // can be pointed at the twin.
  for (const auto& [from, to] : pairs) copies.emplace(from->GetIdentity(), to);
  for (const auto& [from, to] : pairs) CopyObject(*from, *to, copies);
  return copy;
}

void Node::Destroy() { DestroyAfter(0); }

void Node::DestroyAfter(float seconds) {
  // A negative delay counts as 0: -2 seconds falls due at the current game time.
  World::Current().doomed.push_back({this, GameTime() + std::fmax(seconds, 0)});
}

void Node::DestroyNow() {
  if (isDying) return;
  if (!isInWorld) throw Error("{} is part of a template, which cannot be destroyed", Path());

  std::vector<Node*> nodes;
  CollectTree(nodes);
  // The whole tree is marked before any hook runs. `UpdateActiveFlags` then finds the nodes
  // inactive, so the disable hooks come first, and `Finish` adds the destroy hooks.
  for (Node* node : nodes) node->isDying = true;
  RefreshActive();
  for (const Ref<Component>& component : GetAllInChildren<Component>(Search::All)) {
    if (component) component->Finish();
  }

  // Collected again, since the hooks may have added to the tree.
  nodes.clear();
  CollectTree(nodes);
  for (Node* node : nodes) {
    node->Expire();
    for (const auto& component : node->components) component->Expire();
  }
  // Ownership passes to the world's list, so the objects outlive this call.
  World::Current().destroyed.push_back(Detach());
}

void Node::KeepAcrossScenes() {
  if (Parent()) SetParent({});
  isKept = true;
}

void Node::AddComponent(std::unique_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  added.node = this;
  // In a template the component is only stored; `EnterWorld` indexes it if the tree joins the
  // world.
  if (!isInWorld) return;
  World::Current().Index(added);
  added.Refresh();
}

void Node::RemoveComponent(Component& component) {
  // Finished while still owned by the node, since its last hooks may use the node.
  component.Finish();
  component.Expire();
  World::Current().destroyed.push_back(TakeOut(components, &component));
}

void Node::EnterWorld() {
  isInWorld = true;
  for (const auto& component : components) World::Current().Index(*component);
  for (const auto& child : children) child->EnterWorld();
}

// Activity

void Node::SetActive(bool value) {
  if (value == isActiveSelf) return;
  isActiveSelf = value;
  RefreshActive();
}

void Node::RefreshActive() {
  // The whole tree has its new flags before the first hook can look at them.
  std::vector<Ref<Component>> affected;
  UpdateActiveFlags(affected);
  for (const Ref<Component>& component : affected) {
    // An earlier hook may have destroyed this one.
    if (component) component->Refresh();
  }
}

void Node::UpdateActiveFlags(std::vector<Ref<Component>>& affected) {
  // A node without a parent cannot become active here, which keeps templates inactive.
  const bool shouldBeActive = isActiveSelf && !isDying && parent && parent->isActive;
  // Children depend on this flag, so if it stays the same, nothing below needs a visit. A child
  // that is itself switched off also stops the walk when its parent is switched on.
  if (shouldBeActive == isActive) return;
  isActive = shouldBeActive;
  for (const auto& component : components) {
    // Routines stop before any disable hook of this change runs.
    if (!isActive) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children) child->UpdateActiveFlags(affected);
}

// The tree

std::string Node::Path() const { return Parent() ? parent->Path() + '/' + name : name; }

Ref<Node> Node::Parent() const {
  // The world's root is hidden from callers, so nodes right below it count as the top. A destroyed
  // tree's top has also lost its parent but is still marked as in the world; `isDying` tells it
  // from the root, so its children still find it.
  const bool isBelowRoot = parent && parent->isInWorld && !parent->parent && !parent->isDying;
  return isBelowRoot ? nullptr : parent;
}

void Node::SetParent(Ref<Node> newParent) {
  if (isDying) return;
  // The world pose is read before the move and set again after it, because the local values mean
  // something else under the new parent. Hooks run last and see the restored pose.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = WorldScale();
  MoveUnder(newParent);
  SetPosition(position);
  SetRotation(rotation);
  SetWorldScale(scale);
  RefreshActive();
}

void Node::MoveUnder(Ref<Node> newParent) {
  Node& target = newParent ? *newParent : World::Current().Root();
  // All checks come before `Detach`, so a refused move leaves the tree as it was.
  if (target.IsWithin(*this)) throw Error("{} cannot be moved below itself", Path());
  if (!parent || target.isInWorld != isInWorld) {
    throw Error("{} cannot be moved into or out of a template", Path());
  }
  if (target.isDying)
    throw Error("{} cannot be moved below a node that is being destroyed", Path());
  target.Adopt(Detach());
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *children.emplace_back(std::move(child));
  adopted.parent = this;
  // The world pose depends on the new parent, so the cached one is stale.
  adopted.MarkMoved();
  if (isInWorld && !adopted.isInWorld) adopted.EnterWorld();
  return adopted;
}

std::unique_ptr<Node> Node::Detach() {
  // Needs a parent. The pointer is cleared first, and the old parent's list then gives up
  // ownership.
  return TakeOut(std::exchange(parent, nullptr)->children, this);
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> result;
  result.reserve(children.size());
  for (const auto& child : children) result.push_back(child.get());
  return result;
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                          siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  auto& siblings = parent->children;
  std::unique_ptr<Node> self = TakeOut(siblings, this);
  // The count no longer includes this node: among 4 children, index 9 is clamped to 3, which is
  // the end.
  siblings.insert(siblings.begin() + Clamp(index, 0, parent->ChildCount()), std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

std::vector<Ref<Node>> Node::FindAll(std::string_view path) const {
  std::vector<Ref<Node>> matches;
  CollectMatches(*this, path, matches);
  return matches;
}

Ref<Node> Node::Find(std::string_view path) const {
  // Walks the whole tree even when the first node matches.
  const std::vector<Ref<Node>> matches = FindAll(path);
  return matches.empty() ? nullptr : matches.front();
}

// Parents come before their children. The plain pointers hold only until the tree changes.
void Node::CollectTree(std::vector<Node*>& result) {
  result.push_back(this);
  for (const auto& child : children) child->CollectTree(result);
}

}  // namespace engine
