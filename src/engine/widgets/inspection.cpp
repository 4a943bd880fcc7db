#include "engine/widgets/inspection.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/canvases.h"
#include "engine/widgets/text/label.h"

namespace engine {

bool IsWidgetVisible(const Node& node) {
  constexpr float kFaintestAlpha = 0.01f;
  const Ref<Widget> widget = node.Get<Widget>();
  const Ref<Canvas> canvas = node.GetInParents<Canvas>();
  if (!widget || !node.IsActive() || !canvas || !canvas->IsEnabled()) return false;
  const Appearance appearance = Appearance::Of(node);
  return appearance.alpha >= kFaintestAlpha &&
         !appearance.clip.Intersection(widget->ScreenRect()).IsEmpty();
}

std::string ShownText(const Node& node) {
  const Ref<Label> label = node.GetInChildren<Label>();
  return label ? label->ShownText() : "";
}

std::vector<std::string> FindOverflowingText() {
  std::vector<std::string> found;
  GetSystem<Canvases>().VisitGraphics([&](Graphic& graphic, const Appearance&) {
    auto* label = dynamic_cast<Label*>(&graphic);
    if (!label || !label->Overflows() || !IsWidgetVisible(label->GetNode())) return;
    const Vector2 room = WidgetOf(*label).Size();
    found.push_back(fmt::format("{}: \"{}\" does not fit {:.0f} by {:.0f}", label->GetNode().Path(),
                                label->ShownText(), room.x, room.y));
  });
  return found;
}

}  // namespace engine
