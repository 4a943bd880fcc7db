/*
 * Registers the station with the engine and describes only its base's fields.
 */
#include "tests/game/puzzles/test_station.h"

#include "engine/base/fields/fields.h"

namespace puzzles {

ENGINE_REGISTER(TestStation);

void TestStation::Describe(engine::Fields<TestStation>& fields) { fields.Base<PuzzleObject>(); }

}  // namespace puzzles
