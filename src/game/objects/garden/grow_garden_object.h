#pragma once

#include "game/objects/garden/plant_bed.h"
#include "game/objects/interactive_game_object.h"

namespace objects {

/// A plant in a garden. It grows by the clock, so also while the game is closed, and pauses while
/// its bed is dry or its zone too polluted. It holds its harvest from the start, and gives it when
/// it is ripe. Without a bed it stands still.
class GrowGardenObject : public InteractiveGameObject {
 public:
  struct Stage {
    static void Describe(engine::Fields<Stage>& fields);

    float time = 0;              ///< Seconds. The recipe sets it, for all but the last stage.
    bool canPickup = false;      ///< It is harvested by hand,
    bool canDurability = false;  ///< or with a tool.
    bool disableInteractGarden = false;  ///< Nothing reads it.
    engine::Ref<engine::Node> model;
  };

  static void Describe(engine::Fields<GrowGardenObject>& fields);
  /// The plant that a seed grows into; empty for a recipe that is no seed.
  static engine::Ref<GrowGardenObject> Of(const core::RecipeData& seed);
  void Validate(engine::Problems& problems) const override;

  const Stage& CurrentStage() const { return stages.at(currentStageIndex); }
  bool IsGrowed() const { return currentStageIndex == LastStageIndex(); }

  // All in seconds of growth, without fertilizer.
  float CurrentTime() const;
  float AllTimeGrow() const { return StartOf(LastStageIndex() + 1); }
  float AllCurrentTimeGrow() const { return StartOf(currentStageIndex + 1); }  ///< The stage's end.

  /// Seconds left in this stage, with the bed's fertilizer.
  float GetTimeGrow() const { return StageEnd() - CurrentTime(); }
  /// Crystals for `Boost`. Only the time left in this stage is paid for.
  int GetBoostPrice() const;
  /// Ripens it now.
  void Boost();
  /// Begins to grow the next harvest.
  void Restart();
  void StartStage(int index);
  void NextStage();

  // Whether its zone is clean enough. Outside all zones it is.
  bool CheckPollution() const;
  bool CheckPollutionAir() const;
  bool CheckPollutionWater() const;
  bool CheckPollutionGround() const;

  bool IsCanInteract() const override;
  void OnInteractive(Person person) override;
  void OnPersonEnter(Person person) override;
  void OnPersonExit(Person person) override;

  using InteractiveGameObject::Spawn;
  /// Plants a new one.
  void Spawn(engine::Ref<IPlantBed> bed, const core::RecipeData& recipeData);
  /// Seats a restored one, which has grown for `growTime` seconds.
  void Spawn(engine::Ref<IPlantBed> bed, const core::RecipeData& recipeData, float growTime);
  /// Claims no cell of the level's grid: the bed has done so.
  void Spawn(std::string newGlobalID) override;
  void Spawn(const core::LocationObject& record) override;
  core::LocationObject GetLocationObject() const override;
  /// Its bed is taken away: it stops, and its record and its reminder go.
  void Uproot();

 private:
  void Update() override;
  void OnUpdateInvenory(core::Slot& /*slot*/) override { CountHarvest(); }

  int LastStageIndex() const { return static_cast<int>(stages.size()) - 1; }
  float StartOf(int stageIndex) const;
  /// The `CurrentTime` at which this stage ends, with the bed's fertilizer.
  float StageEnd() const;

  bool IsPaused() const { return timeSpawn.IsEmpty(); }
  void Pause();
  /// Sets its clock running from there.
  void GrowFrom(float seconds);

  void TakeRoot(engine::Ref<IPlantBed> bed, const core::RecipeData& recipeData);
  void ShowStage(int index);
  void HideTimer();
  void AddHarvest(const core::RecipeData& recipeData);
  /// When its inventory is empty, it grows again or dies.
  void CountHarvest();

  std::vector<Stage> stages;
  int restartStageIndex = 0;  ///< Where it goes on after a harvest that is not its last.
  engine::Signal<> onRipe;

  int currentStageIndex = 0;
  float currentTime = 0;  ///< Its growth while it is paused. Otherwise `timeSpawn` tells that.
  int productivity = 0;   ///< Harvests left.
  engine::Ref<IPlantBed> gardenBed;
  engine::Ref<const core::RecipeData> recipe;  ///< Its own crop's, since a plot may mix crops.
  bool showTimer = false;                      ///< The player is near.
};

}  // namespace objects
