#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
class Picture;
}  // namespace engine

namespace puzzles::virus {

class ItemData;

/// A slot of the virus board's item bar: one kind of item, and how many of it.
class ItemView : public engine::Component {
 public:
  using OnUseItem = std::function<void(ItemView&, const ItemData&)>;

  static void Describe(engine::Fields<ItemView>& fields);

  void Init(OnUseItem onUse) { onUseItem = std::move(onUse); }

  /// One more of `item`; none empties the slot.
  void UpdateItem(engine::Ref<const ItemData> item);
  void UpdateView();
  /// One fewer; the last empties the slot.
  void Use();

  engine::Ref<const ItemData> Data() const { return data; }
  int Count() const { return currentCount; }

 private:
  void OnCreate() override;
  void UpdateIcon();
  void UpdateCount();
  void ClickItem();

  engine::Ref<engine::Picture> icon;
  engine::Ref<engine::Label> count;
  engine::Ref<const ItemData> data;
  int currentCount = 0;
  OnUseItem onUseItem;
};

}  // namespace puzzles::virus
