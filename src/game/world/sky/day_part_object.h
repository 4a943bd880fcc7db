#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace world {

/// The nodes that show only during one part of the day.
class DayPartObject : public engine::Component {
 public:
  static void Describe(engine::Fields<DayPartObject>& fields);

  const std::string& Key() const { return key; }

  /// Shows or hides the list that suits the pollution `transition`, and hides the other one.
  void SetActive(bool value, float transition);

 private:
  void OnCreate() override { SetActive(false, 0); }

  std::string key;                               ///< That of its `DayPartData`.
  std::vector<engine::Ref<engine::Node>> clear;  ///< For a pollution of 0.8 and above,
  std::vector<engine::Ref<engine::Node>> dirt;   ///< and for less. A node may be in both.
};

}  // namespace world
