#include "engine/base/values/random.h"
#include "engine/platform/window/window.h"
#include "engine/scene/world.h"
#include "game/core/save/data.h"
#include "game/core/utility.h"
#include "tools/bench/figure.h"

namespace bench {
namespace {

constexpr int kObjects = 2000;
constexpr int kRuns = 21;

/// A save whose objects all have contents, a timestamp and a pose with every digit in use.
std::shared_ptr<core::Data> LargeSave() {
  engine::SeedRandom(1);
  const auto coordinate = [] { return engine::RandomRange(0.0f, 96.0f); };

  std::vector<core::LocationObject> objects(kObjects);
  for (int number = 0; core::LocationObject & object : objects) {
    object.GlobalID = fmt::format("STATIC_DESTRUCTION_{}", ++number);
    object.Inventory = {{1, core::ItemType::None, 5}, {2, core::ItemType::None, 12}};
    object.TimeSpawn = core::Utility::ConvertToString(engine::DeviceNow());
    object.Position = {coordinate(), coordinate(), coordinate()};
    object.Rotation = {0, coordinate(), 0};
  }

  std::shared_ptr<core::Data> data = core::Data::Default();
  data->Locations().UpdateObjects(1, std::move(objects));
  return data;
}

/// A world with a window, which sets the allocator up as it is in the game. Without that, most of
/// the time goes into page faults.
struct Stage {
  Stage() {
    engine::ProvideSystem(std::make_unique<engine::Window>(
        engine::WindowOptions{.size = {320, 180}, .isOffscreen = true}));
  }

  engine::World world;
};

/// Each time from a tree that has just been made, for a tree keeps the text of what has not
/// changed since it was last written.
double MeasureSave() {
  const Stage stage;
  return Median(kRuns, [] {
    const std::shared_ptr<core::Data> data = LargeSave();
    return Milliseconds([&] { data->ToJson(); });
  });
}

double MeasureLoad() {
  const Stage stage;
  const std::string json = LargeSave()->ToJson();
  return MedianMilliseconds(kRuns, [&] { core::Data::Parse(json); });
}

const bool kIsAdded = AddFigures({{"save_ms", MeasureSave}, {"load_ms", MeasureLoad}});

}  // namespace
}  // namespace bench
