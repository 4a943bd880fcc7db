#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace engine {

/// A piece of music or an effect.
class Sound : public Asset {
 public:
  static void Describe(Fields<Sound>& fields);

  const std::string& File() const { return file; }  ///< A WAV file in the pack.
  float Length() const { return length; }           ///< Seconds.

 private:
  std::string file;
  float length = 0;
};

}  // namespace engine
