#pragma once

#include <string>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/objects/object.h"

namespace engine {

/// A piece of content that is loaded by name and then shared: an item, a model, a sound.
///
/// A kind of asset has a `Describe` and an `ENGINE_REGISTER`, and others hold it in `Ref` fields.
/// Bulky data is a file in the pack, which a field names and `ReadAssetFile` reads.
class Asset : public Object {
 public:
  /// Its path under content/, without the extension. Empty for one that code has made.
  const std::string& Name() const { return assetName; }

 protected:
  /// Runs once its fields are read, and those of all it refers to. The assets it refers to have had
  /// their turn, unless they refer back to it. An `Error` thrown here fails the load.
  virtual void OnLoaded() {}

 private:
  friend class Assets;

  std::string assetName;
};

}  // namespace engine
