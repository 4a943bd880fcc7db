#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/catalogue/object_data.h"

namespace core {

/// The catalogue of object kinds. A lookup gives the first match in its order, or nothing.
class AllObjectData : public engine::Asset {
 public:
  static void Describe(engine::Fields<AllObjectData>& fields);
  void Validate(engine::Problems& problems) const override;

  engine::Ref<ObjectData> GetDataByID(int id) const;
  engine::Ref<ObjectData> GetDataByNameKey(std::string_view key) const;

  // The buildings that the drone asks for, to clean each kind of pollution.
  engine::Ref<ObjectData> GroundClearBuild() const { return groundClearBuild; }
  engine::Ref<ObjectData> AirClearBuild() const { return airClearBuild; }
  engine::Ref<ObjectData> WaterClearBuild() const { return waterClearBuild; }

 private:
  void OnLoaded() override;

  std::vector<engine::Ref<ObjectData>> datas;
  std::string folder;  ///< Every asset below it is added to `datas`, by rising id.
  engine::Ref<ObjectData> groundClearBuild;
  engine::Ref<ObjectData> airClearBuild;
  engine::Ref<ObjectData> waterClearBuild;
};

}  // namespace core
