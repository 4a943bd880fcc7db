#pragma once

#include <string>
#include "engine/scene/component.h"

namespace ui {

/// Shows a text on its node's label with one, two, three dots after it, round and round.
class TextProcessWithDots : public engine::Component {
 public:
  static void Describe(engine::Fields<TextProcessWithDots>& fields);

  static std::string GetDots(int count);

 private:
  void OnCreate() override { Show(); }
  void Update() override;
  void Show();

  std::string localisationKey;  ///< Of the string table "UI".
  float timeAwait = 0.5f;       ///< Game seconds for each step.
  float elapsed = 0;
  int dots = 1;
};

}  // namespace ui
