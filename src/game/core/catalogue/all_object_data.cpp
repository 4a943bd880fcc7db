/*
 * Builds the list of object kinds from listed entries and a folder of assets, checks it, and finds
 * kinds by id or name key. Saves refer to kinds by id, so the checks centre on unique ids and on
 * what stands at id 0.
 */
#include "game/core/catalogue/all_object_data.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "game/core/catalogue/catalogue_list.h"

namespace core {
namespace {

/// The one-shot cleaner saves no kind, so its record reads as this id.
constexpr int kOneShotCleanerId = 0;

// Unlike `FindFirst`, this logs an error for each empty entry it passes; one that lies behind the
// match goes unnoticed.
template <class Test>
engine::Ref<ObjectData> FindKind(const std::vector<engine::Ref<ObjectData>>& kinds, Test test) {
  for (const engine::Ref<ObjectData>& kind : kinds) {
    if (!kind) {
      engine::LogError("CHECK ALL OBJECTS DATA!!!");
    } else if (test(*kind)) {
      return kind;
    }
  }
  return {};
}

}  // namespace

ENGINE_REGISTER(AllObjectData);

void AllObjectData::Describe(engine::Fields<AllObjectData>& fields) {
  fields.Optional("datas", &AllObjectData::datas);
  fields.Optional("folder", &AllObjectData::folder);
  fields.Optional("groundClearBuild", &AllObjectData::groundClearBuild);
  fields.Optional("airClearBuild", &AllObjectData::airClearBuild);
  fields.Optional("waterClearBuild", &AllObjectData::waterClearBuild);
}

// The folder's assets go behind the listed ones, so a listed kind comes first in every lookup.
void AllObjectData::OnLoaded() { CollectFolder(folder, datas); }

void AllObjectData::Validate(engine::Problems& problems) const {
  CheckUniqueIds(datas, problems);

  // `FindFirst` passes over empty entries in silence; `CheckUniqueIds` has already reported them.
  const auto cleaner =
      FindFirst(datas, [](const ObjectData& kind) { return kind.ID() == kOneShotCleanerId; });
  // A record saved without a kind resolves to whatever has id 0, so that kind must clean and must
  // not use fuel.
  if (!cleaner || !cleaner->IsClearObject() || cleaner->UseFuel()) {
    problems.push_back("the kind with id 0 must be the one-shot cleaner");
  }
  for (const engine::Ref<ObjectData> kind : {groundClearBuild, airClearBuild, waterClearBuild}) {
    if (kind && kind->IsClearObject() && kind->CanBuild()) continue;
    problems.push_back("ground, air and water each need a cleaning building that can be built");
    // The message covers all three buildings, so one report is enough however many are wrong.
    break;
  }
}

engine::Ref<ObjectData> AllObjectData::GetDataByID(int id) const {
  return FindKind(datas, [id](const ObjectData& kind) { return kind.ID() == id; });
}

engine::Ref<ObjectData> AllObjectData::GetDataByNameKey(std::string_view key) const {
  return FindKind(datas, [key](const ObjectData& kind) { return kind.NameKeyBuild() == key; });
}

}  // namespace core
