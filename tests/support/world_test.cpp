/*
 * Steps the test's world in fixed frames and builds nodes from JSON. The random seed is set before
 * a derived fixture's constructor runs, so its draws repeat from run to run.
 */
#include "tests/support/world_test.h"

#include "engine/base/values/random.h"
#include "engine/scene/node_reader.h"

namespace tests {
namespace {

class NoAssets : public engine::Linker {
  engine::Object* Resolve(const engine::Value& reference, const Fits&) override {
    throw engine::Error("there is no asset {}", reference.ToJson());
  }
};

}  // namespace

LogRecorder::~LogRecorder() {
  for (const std::string& error : errors) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

WorldTest::WorldTest() { engine::SeedRandom(1); }

void WorldTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    world.Step(kFrameSeconds);
    AfterFrame();
  }
}

// Rounds to whole frames: 1.1 seconds are 66 frames.
void WorldTest::StepSeconds(double seconds) { Step(engine::RoundToInt(seconds / kFrameSeconds)); }

bool WorldTest::StepUntil(const std::function<bool()>& condition, double seconds) {
  const double deadline = engine::GameTime() + seconds;
  // The condition is tested before the deadline, so one that already holds needs no frame, and one
  // that comes true in the last frame still counts.
  while (!condition()) {
    if (engine::GameTime() >= deadline) return false;
    Step();
  }
  return true;
}

std::unique_ptr<engine::Node> WorldTest::Template(std::string_view json) {
  const engine::Value document = engine::Value::Parse(json);
  engine::NodeReader reader(document);
  NoAssets assets;
  reader.ReadFields(assets);
  return reader.TakeRoot();
}

engine::Ref<engine::Node> WorldTest::Spawn(std::string_view json) {
  // The template is destroyed when this statement ends; what the caller gets is the instance.
  return Template(json)->Instantiate();
}

}  // namespace tests
