#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/objects/object.h"
#include "engine/base/values/math.h"

namespace engine {

class Component;

/// A set of layers, with bit n for layer n.
using LayerMask = int;
inline constexpr LayerMask kAllLayers = ~0;
constexpr LayerMask MaskOf(int layer) { return static_cast<LayerMask>(1u << (layer & 31)); }

/// Whether a search also looks at nodes that are not active.
enum class Search { ActiveOnly, All };

/// A named place in the scene tree, with a transform and components. Its parent owns it.
/// A template is a tree of nodes outside the world: it can be read and copied, and runs no hooks.
class Node final : public Object {
 public:
  static void Describe(Fields<Node>& fields);

  /// A node outside the world. To make one in it, use `Create`.
  Node();
  ~Node() override;

  /// A new, empty node: the last child of `parent`, or of the scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});

  /// A deep copy in the world, with the same name, active flag and local pose. References within
  /// the original lead to their copies; fields that no field list names keep their initialisers.
  Ref<Node> Instantiate(Ref<Node> parent = {}) const;
  /// The same, standing at a world pose before any of its hooks runs.
  Ref<Node> Instantiate(Vector3 position, Quaternion rotation, Ref<Node> parent = {}) const;

  /// Destroys the node and its children at the end of the frame: disable hooks, then destroy hooks.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyNow();

  /// Moves the node to the top of the tree, and lets it survive scene changes.
  void KeepAcrossScenes();

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  std::string Path() const;  ///< The names from the top of the tree down, joined by '/'.
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  int Layer() const { return layer; }  ///< 0 to 31.
  void SetLayer(int value) { layer = value; }

  /// The node's own flag.
  bool IsActiveSelf() const { return isActiveSelf; }
  void SetActive(bool value);
  /// Whether it is in the world, with its own flag and all its parents' set.
  bool IsActive() const { return isActive; }
  /// From the start of `DestroyNow` on: its components' hooks run as the node goes.
  bool IsDying() const { return isDying; }

  // The tree

  Ref<Node> Parent() const;  ///< Empty at the top.
  /// Makes it the last child of `parent`, or of the scene, and keeps its world pose.
  void SetParent(Ref<Node> parent);
  /// Whether this is `ancestor` or lies below it.
  bool IsWithin(const Node& ancestor) const;

  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(index); }
  /// The children as they are now, so that a loop over them may change the tree.
  std::vector<Ref<Node>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  ///< Clamped.
  void SetAsLastSibling();

  /// The nodes that match `path`, among this one and all below it, in scene order. Each name of
  /// "Menu/Exit" may lie any depth below the one before.
  std::vector<Ref<Node>> FindAll(std::string_view path) const;
  Ref<Node> Find(std::string_view path) const;  ///< The first of those.

  // The transform

  Vector3 LocalPosition() const { return localPosition; }
  Quaternion LocalRotation() const { return localRotation; }
  Vector3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vector3 value);
  void SetLocalRotation(Quaternion value);
  void SetLocalScale(Vector3 value);

  Vector3 Position() const { return LocalToWorld()[3]; }
  Quaternion Rotation() const { return WorldPose().rotation; }
  Vector3 WorldScale() const { return WorldPose().scale; }  ///< Exact unless a parent skews it.
  void SetPosition(Vector3 value);
  void SetRotation(Quaternion value);
  void LookAt(Vector3 point) { SetRotation(LookRotation(point - Position())); }

  Vector3 Right() const { return Rotation() * kRight; }
  Vector3 Up() const { return Rotation() * kUp; }
  Vector3 Forward() const { return Rotation() * kForward; }

  const Matrix& LocalToWorld() const { return WorldPose().matrix; }
  Vector3 ToWorld(Vector3 localPoint) const { return LocalToWorld() * Vector4(localPoint, 1); }
  /// Gives 0 along an axis whose scale is 0.
  Vector3 ToLocal(Vector3 worldPoint) const;

  // Components. `T` may be a class or an interface. A template's can be read too.

  /// Adds a new `T`. On an active node its create and enable hooks run before this returns.
  template <class T>
  Ref<T> Add() {
    return Add(std::make_unique<T>());
  }

  /// Adds a component that has been set up beforehand.
  template <class T>
  Ref<T> Add(std::unique_ptr<T> component) {
    const Ref<T> added = component.get();
    AddComponent(std::move(component));
    return added;
  }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }

  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }

  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> result;
    Collect(result);
    return result;
  }

  /// On this node, or else on the nearest parent that has one.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }

  /// On this node or below it, in scene order. `ActiveOnly` leaves out children that are off.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
    if (const Ref<T> found = Get<T>()) return found;
    for (const auto& child : children) {
      if (search == Search::ActiveOnly && !child->isActiveSelf) continue;
      if (const Ref<T> found = child->GetInChildren<T>(search)) return found;
    }
    return {};
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> result;
    CollectBelow(result, search);
    return result;
  }

 private:
  friend class Component;
  friend class NodeReader;
  friend class World;

  struct Pose {
    Matrix matrix;
    Quaternion rotation;
    Vector3 scale;
  };

  template <class T>
  void Collect(std::vector<Ref<T>>& result) const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) result.push_back(found);
    }
  }

  template <class T>
  void CollectBelow(std::vector<Ref<T>>& result, Search search) const {
    Collect(result);
    for (const auto& child : children) {
      if (search == Search::All || child->isActiveSelf) child->CollectBelow(result, search);
    }
  }

  const Pose& WorldPose() const {
    if (isPoseStale) UpdatePose();
    return pose;
  }
  void UpdatePose() const;
  void MarkMoved();
  void SetWorldScale(Vector3 scale);

  void AddComponent(std::unique_ptr<Component> component);
  void RemoveComponent(Component& component);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void MoveUnder(Ref<Node> newParent);
  std::unique_ptr<Node> Clone() const;
  void EnterWorld();
  void RefreshActive();
  void UpdateActiveFlags(std::vector<Ref<Component>>& affected);
  void CollectTree(std::vector<Node*>& result);

  std::string name;
  std::string tag;
  int layer = 0;
  bool isActiveSelf = true;
  bool isActive = false;
  bool isInWorld = false;
  bool isKept = false;
  bool isDying = false;
  mutable bool isPoseStale = true;  ///< When set, so is it on all children.

  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale{1};
  mutable Pose pose;

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
};

}  // namespace engine
