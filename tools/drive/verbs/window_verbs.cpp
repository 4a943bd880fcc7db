// How the controls lie on the screen, whatever the window's shape.

#include "engine/platform/window/screen.h"
#include "engine/scene/world.h"
#include "engine/widgets/appearance.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/pointer/pointer_router.h"
#include "engine/widgets/widget.h"
#include "tools/drive/verb.h"
#include "tools/support/scripted_game.h"

namespace drive {
namespace {

using engine::Node;
using engine::Rect;
using engine::Ref;
using engine::Value;
using engine::Vector2;
using tools::ScriptedGame;

Value SizeOf(Vector2 size) { return Value::Members{{"width", size.x}, {"height", size.y}}; }

Value RectOf(const Rect& rect) {
  return Value::List{rect.min.x, rect.min.y, rect.max.x, rect.max.y};
}

/// The screen's size in units: { width, height }.
Value Screen(ScriptedGame&, const Arguments&) { return SizeOf(engine::ScreenSize()); }

bool IsShown(const Node& node) {
  constexpr float kFaintestAlpha = 0.01f;
  const Ref<engine::Canvas> canvas = node.GetInParents<engine::Canvas>();
  return node.IsActive() && canvas && canvas->IsEnabled() && !canvas->IsInWorld() &&
         engine::Appearance::Of(node).alpha >= kFaintestAlpha;
}

/// The controls shown on screen canvases, on the screen or off it: { path, rect, list, reachable }.
/// A rectangle is { x0, y0, x1, y1 } in screen units. One in a scrolling list has the list's as
/// `list`, and is left out when it has scrolled out of it. A control is reachable when a tap on
/// the middle of what is seen of it would reach it.
Value Controls(ScriptedGame&, const Arguments&) {
  Value::List controls;
  const auto all = engine::World::Current().Root().GetAllInChildren<engine::Control>();
  for (const Ref<engine::Control>& control : all) {
    const Node& node = control->GetNode();
    const Ref<engine::Widget> widget = node.Get<engine::Widget>();
    if (!widget || !control->IsEnabled() || !IsShown(node)) continue;

    const Rect rect = widget->ScreenRect();
    Value::Members entry{{"path", node.Path()}, {"rect", RectOf(rect)}};
    const Ref<Node> parent = node.Parent();
    const Ref<engine::ScrollView> list =
        parent ? parent->GetInParents<engine::ScrollView>() : nullptr;
    if (const Ref<engine::Widget> area = list ? list->GetNode().Get<engine::Widget>() : nullptr) {
      if (area->ScreenRect().Intersection(rect).IsEmpty()) continue;
      entry.emplace_back("list", RectOf(area->ScreenRect()));
    }
    const Rect seen = engine::Appearance::Of(node).clip.Intersection(rect);
    const Ref<Node> hit = seen.IsEmpty() ? nullptr : engine::PointerRouter::WidgetAt(seen.Center());
    entry.emplace_back("reachable", hit && hit->IsWithin(node));
    controls.emplace_back(std::move(entry));
  }
  return controls;
}

const bool kIsAdded = AddGameVerbs({
    {"screen", Screen},
    {"controls", Controls},
});

}  // namespace
}  // namespace drive
