#pragma once

#include <vector>

#include "game/objects/interactive_game_object.h"

namespace objects {

/// A tree or bush that grows through stages on the game's clock, also while the game is closed.
/// Each stage has a roll of resources of its own. In a zone that is too polluted, it withers.
class InteractiveTree : public InteractiveGameObject {
 public:
  struct Stage {
    static void Describe(engine::Fields<Stage>& fields);

    float time = 0;              ///< The seconds that it lasts.
    bool canPickup = false;      ///< By hand.
    bool canDurability = false;  ///< It can be worked with a tool.
    engine::Ref<engine::Node> model;
    engine::Ref<core::ObjectData> deadData;  ///< What it withers into. Without one it stands.
  };

  static void Describe(engine::Fields<InteractiveTree>& fields);
  void Validate(engine::Problems& problems) const override;

  int CurrentStageIndex() const { return currentStageIndex; }
  const Stage& CurrentStage() const { return stages.at(currentStageIndex); }
  /// Seconds from the beginning of growth to the end of that stage.
  float GetAllTime(int indexStage) const;

  bool IsCanInteract() const override;
  void OnInteractive(Person person) override;
  void OnPersonEnter(Person person) override;
  void OnPersonExit(Person person) override;

  using InteractiveGameObject::Spawn;
  void Spawn(std::string newGlobalID) override;
  /// The stage is not saved: it follows from `TimeSpawn`, the moment when growth began.
  void Spawn(const core::LocationObject& record) override;

 protected:
  engine::Routine IEDead(Person person) override;

 private:
  void Update() override;

  bool IsFullGrown() const { return currentStageIndex + 1 == std::ssize(stages); }
  float Age() const;  ///< In seconds.

  void Grow();
  void NextStage();
  /// Begins that stage now.
  void StartStage(int index);
  void ShowStage(int index);

  bool MustWither() const;
  void Wither();

  std::vector<Stage> stages;
  int currentStageIndex = 0;  ///< As authored, the stage in which it starts.
  bool isAnimation = false;   ///< It is falling or sinking.
  bool showTimer = false;     ///< The player is near.
};

}  // namespace objects
