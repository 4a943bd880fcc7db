/*
 * Fills a build menu tab from its category and shows whether it is selected through a marker node,
 * the icon's colour and an optional label.
 */
#include "game/ui/world_menus/build/build_type_view.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"

namespace ui {

ENGINE_REGISTER(BuildTypeView);

void BuildTypeView::Describe(engine::Fields<BuildTypeView>& fields) {
  fields.Required("image", &BuildTypeView::image);
  fields.Optional("text", &BuildTypeView::text);
  fields.Required("selected", &BuildTypeView::selected);
}

void BuildTypeView::OnCreate() {
  GetComponent<engine::Button>()->onClick.Add(this, &BuildTypeView::Click);
  selected->SetActive(false);
}

void BuildTypeView::Init(const objects::BuildType& type) {
  // Kept as a copy, because Select needs the name later.
  buildType = type;
  image->SetSprite(type.Icon());
  Select(false);
}

void BuildTypeView::Select(bool value) {
  selected->SetActive(value);
  // Deselecting leaves the text alone, so a label shared by several tabs keeps the name last
  // written.
  if (value && text) text->SetText(buildType.Name());
  image->SetColor(value ? engine::kBlack : engine::kWhite);
}

}  // namespace ui
