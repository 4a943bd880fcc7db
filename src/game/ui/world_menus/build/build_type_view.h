#pragma once

#include "engine/base/objects/signal.h"
#include "engine/scene/component.h"
#include "game/objects/building/build_zone_data.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace ui {

/// A tab of the build menu: one category of buildings. It needs a `Button` on its node.
class BuildTypeView : public engine::Component {
 public:
  static void Describe(engine::Fields<BuildTypeView>& fields);

  engine::Signal<engine::Ref<BuildTypeView>> OnClick;

  void Init(const objects::BuildType& type);
  const objects::BuildType& GetBuildType() const { return buildType; }

  void Select(bool value);
  void Click() { OnClick(this); }

 private:
  void OnCreate() override;

  engine::Ref<engine::Picture> image;  ///< A white icon, which is black while the tab is selected.
  engine::Ref<engine::Label> text;     ///< The selected tab writes its name here.
  engine::Ref<engine::Node> selected;
  objects::BuildType buildType;
};

}  // namespace ui
