// Making a save to start from, and looking at the one that the game has written.

#include "engine/base/fields/fields.h"
#include "engine/platform/files.h"
#include "tools/drive/journey.h"
#include "tools/support/prepared_save.h"

namespace drive {
namespace {

using engine::Value;

/// Brings the strict rules of content, by which a misspelt field is an error.
class NoReferences : public engine::Linker {
  engine::Object* Resolve(const Value& /*reference*/, const Fits& /*fits*/) override { return {}; }
};

/// Takes the fields of a `SaveSketch`.
Value MakeSave(Journey& journey, const Arguments& arguments) {
  NoReferences linker;
  tools::SaveSketch sketch;
  engine::Codec<tools::SaveSketch>::Read(sketch, arguments[0], {&linker});
  return Value::Parse(tools::PrepareSave(sketch, journey.NextLaunch().clock));
}

Value Save(Journey& journey, const Arguments&) {
  return Value::Parse(
      engine::ReadFile(tools::GuestSaveFile(journey.NextLaunch().options.dataFolder)));
}

const bool kIsAdded = AddScriptVerbs({{"make_save", MakeSave}, {"save", Save}});

}  // namespace
}  // namespace drive
