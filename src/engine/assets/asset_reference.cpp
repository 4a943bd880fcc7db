/*
 * Keeps only the name, and has the linker check any name that content gives.
 */
#include "engine/assets/asset_reference.h"

namespace engine {

void Codec<AssetReference>::Read(AssetReference& to, const Value& value, Reading reading) {
  to.name = value.IsNull() ? "" : value.AsString();
  if (to && reading.IsContent()) reading.linker->CheckAsset(to.name);
}

}  // namespace engine
