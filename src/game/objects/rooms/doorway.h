#pragma once

#include "game/objects/interactive_object.h"

namespace engine {
class CapsuleMover;
}
namespace core {
class ObjectData;
}

namespace objects {

/// One end of the way between a building's outside and its room, which lies elsewhere in the scene.
/// The two ends belong together when their kinds have the same id.
class Doorway : public InteractiveObject {
 public:
  static void Describe(engine::Fields<Doorway>& fields);

  engine::Ref<core::ObjectData> Data() const { return data; }

  /// Teleports the player, given by their mover, to this end.
  virtual void MovePlayer(engine::Ref<engine::CapsuleMover> controller);
  /// The same for a character, given by what steers it. It arrives `offset` from that point.
  void MoveNPC(engine::Ref<engine::Component> agent, engine::Vector3 offset);
  /// Where people arrive at this end.
  engine::Ref<engine::Node> PointSpawn() const { return pointSpawn; }

  engine::Ref<engine::Sprite> InteractiveSprite() const override;
  void OnPersonSelect(Person person, bool value) override;

 protected:
  /// The first of `ends` that is of that kind, if any is.
  template <class End>
  static engine::Ref<End> FirstOfKind(const std::vector<engine::Ref<End>>& ends,
                                      engine::Ref<core::ObjectData> kind) {
    for (const engine::Ref<End>& end : ends) {
      if (end->IsOfKind(*kind)) return end;
    }
    return {};
  }

  /// Takes the person to the other end, if they are the player and it exists. Gives whether it has.
  bool LeadTo(engine::Ref<Doorway> otherEnd, Person person);

  engine::Ref<core::ObjectData> data;
  engine::Ref<engine::Node> pointSpawn;  ///< Where people arrive at this end.

 private:
  bool IsOfKind(const core::ObjectData& kind) const;

  engine::Signal<> onArrive;  ///< The player has come through to this end.
};

}  // namespace objects
