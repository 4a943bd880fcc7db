#pragma once

#include <string_view>

#include "game/core/catalogue/npc_data.h"

namespace core {

/// The catalogue of characters. Not built yet: there are none.
class AllNPCData : public engine::Asset {
 public:
  engine::Ref<NPCData> GetNPCByGlobalID(std::string_view /*globalID*/) const { return {}; }
  engine::Ref<NPCData> GetNPCByKeyName(std::string_view /*name*/) const { return {}; }
};

}  // namespace core
