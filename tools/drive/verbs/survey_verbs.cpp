// What there is to do right now, for a script that does not know beforehand.

#include "engine/widgets/canvases.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/pointer/pointer_handlers.h"
#include "engine/widgets/widget.h"
#include "game/objects/interactive_object.h"
#include "tools/drive/verb.h"

namespace drive {
namespace {

using engine::Node;
using engine::Ref;
using engine::Value;
using engine::Vector2;
using tools::ScriptedGame;

bool HearsPointers(const Node& node) {
  return node.Get<engine::PressHandler>() || node.Get<engine::ClickHandler>() ||
         node.Get<engine::DragHandler>();
}

/// A graphic that stops pointers.
struct Surface {
  engine::Rect area;
  Ref<Node> listener;  ///< The node that hears of a press on it, if any does.
};

/// From the top to the bottom. Asking the pointer router about each widget would be far slower.
std::vector<Surface> FindSurfaces() {
  std::vector<Surface> surfaces;
  engine::GetSystem<engine::Canvases>().VisitGraphics(
      [&](engine::Graphic& graphic, const engine::Appearance& appearance) {
        if (!graphic.BlocksPointer() || !appearance.blocksPointer) return;
        Ref<Node> node = &graphic.GetNode();
        while (node && !HearsPointers(*node)) node = node->Parent();
        surfaces.push_back({appearance.clip.Intersection(WidgetOf(graphic).ScreenRect()), node});
      });
  std::ranges::reverse(surfaces);
  return surfaces;
}

/// Those that are visible and whose middle is not covered: { name, path, point, takes_drags }.
/// Given a name, only those of that name.
Value Widgets(ScriptedGame&, const Arguments& arguments) {
  const Value name = arguments[0];
  const std::vector<Surface> surfaces = FindSurfaces();
  Value::List widgets;
  for (const auto& [area, node] : surfaces) {
    if (!node || (name.IsString() && node->Name() != name.AsString())) continue;
    if (area.IsEmpty() || !engine::IsWidgetVisible(*node)) continue;
    const Vector2 middle = area.Center();
    const auto covers = [middle](const Surface& other) { return other.area.Contains(middle); };
    if (std::ranges::find_if(surfaces, covers)->listener != node) continue;
    widgets.push_back(Value::Members{
        {"name", node->Name()},
        {"path", node->Path()},
        {"point", Value::List{middle.x, middle.y}},
        {"takes_drags", static_cast<bool>(node->Get<engine::DragHandler>())},
    });
  }
  return widgets;
}

/// The location's objects that can be used: { name, kind, x, y, z }.
Value Usables(ScriptedGame&, const Arguments&) {
  Value::List usables;
  for (const Ref<objects::InteractiveObject>& object : objects::InteractiveObject::All()) {
    if (!object->IsCanInteract()) continue;
    const engine::Vector3 point = object->PointMove();
    usables.push_back(Value::Members{
        {"name", object->GetNode().Name()},
        {"kind", object->BuildName()},
        {"x", point.x},
        {"y", point.y},
        {"z", point.z},
    });
  }
  return usables;
}

const bool kIsAdded = AddGameVerbs({{"widgets", Widgets}, {"usables", Usables}});

}  // namespace
}  // namespace drive
