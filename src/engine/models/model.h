#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/models/model_data.h"

namespace engine {

/// A glTF file in a pack. Beside the model "models/farmer", content has its meshes, as in
/// "models/farmer/Head", its clips, as in "models/farmer/clips/Walk", and the template
/// "models/farmer/nodes" that shows it.
class Model : public Asset {
 public:
  static void Describe(Fields<Model>& fields);

  const ModelData& Data() const { return data; }

 protected:
  void OnLoaded() override;

 private:
  std::string file;
  ModelData data;
};

}  // namespace engine
