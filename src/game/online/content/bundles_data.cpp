/*
 * Ties the asset and the version file to their field names, and decides which versions besides the
 * current one may still be played. The file's text comes in through `Data::Parse`, and
 * `ContainceEnadledVersion` then answers from the lists it held.
 */
#include "game/online/content/bundles_data.h"

#include <algorithm>

#include "engine/base/fields/fields.h"
#include "game/online/server/hosts.h"

namespace online {

ENGINE_REGISTER(BundlesData);

void BundlesData::Data::Describe(engine::Fields<Data>& fields) {
  // These names are the keys of the version file, so their spelling has to match the host's file
  // letter for letter.
  fields.Required("currentVersion", &Data::currentVersion);
  fields.Required("enadledVersion", &Data::enadledVersion);
  fields.Required("debugVersion", &Data::debugVersion);
  fields.Required("updatetedIOS", &Data::updatetedIOS);
  fields.Required("updatetedAndroid", &Data::updatetedAndroid);
}

BundlesData::Data BundlesData::Data::Parse(std::string_view value) {
  return engine::FromJson<Data>(value);
}

std::string BundlesData::Data::ToJson() const { return engine::ToJson(*this); }

// With "1.2" in `enadledVersion`, "1.2" passes while `updatetedAndroid` is false and fails once it
// is true. A version in `debugVersion` passes either way. "1.2.0" does not match "1.2".
bool BundlesData::Data::ContainceEnadledVersion(std::string_view version) const {
  if (std::ranges::count(debugVersion, version) > 0) return true;
  return !updatetedAndroid && std::ranges::count(enadledVersion, version) > 0;
}

void BundlesData::Describe(engine::Fields<BundlesData>& fields) {
  fields.Optional("bundleVersionConfigName", &BundlesData::bundleVersionConfigName);
  fields.Optional("bundleVersionConfigRemovePath", &BundlesData::bundleVersionConfigRemovePath);
  fields.Required("androidShopURL", &BundlesData::androidShopURL);
  fields.Optional("iosShopURL", &BundlesData::iosShopURL);
  fields.Optional("currentVersion", &BundlesData::currentVersion);
  fields.Optional("enadledVersion", &BundlesData::enadledVersion);
  fields.Optional("debugVersion", &BundlesData::debugVersion);
  fields.Optional("updatetedIOS", &BundlesData::updatetedIOS);
  fields.Optional("updatetedAndroid", &BundlesData::updatetedAndroid);
  fields.Optional("editorMod", &BundlesData::editorMod);
}

std::string BundlesData::BundleVersionConfigRemovePath() const {
  // Nothing is put between the two parts, so the path has to bring its own leading slash, as the
  // default does.
  return engine::GetSystem<online::Hosts>().content + bundleVersionConfigRemovePath;
}

}  // namespace online
