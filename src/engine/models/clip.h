#pragma once

#include "engine/assets/asset.h"
#include "engine/models/motion.h"

namespace engine {

class Model;

/// A movement that an animator plays on a tree of rigid joints. Content names the clips of a model
/// as in "models/farmer/clips/Walk". A clip fits every model whose joints have the same names.
class Clip : public Asset {
 public:
  static void Describe(Fields<Clip>& fields);

  Clip() = default;
  explicit Clip(Motion motion) : motion(std::move(motion)) {}

  float Length() const { return motion.length; }  ///< Seconds.
  bool IsLooping() const { return motion.isLooping; }
  const std::vector<JointTrack>& Tracks() const { return motion.tracks; }
  const std::vector<ClipEvent>& Events() const { return motion.events; }

 protected:
  void OnLoaded() override;

 private:
  Ref<Model> model;       ///< Where an authored clip comes from,
  std::string animation;  ///< and its name there.

  Motion motion;
};

}  // namespace engine
