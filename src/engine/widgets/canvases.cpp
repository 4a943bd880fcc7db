/*
 * Lays out the enabled canvases when something has changed, and paints them when the renderer
 * raises onDraw. Layout starts from the outermost canvases, while drawing starts from the roots,
 * which may be nested. Both walk the node trees, and the drawing walk hands each graphic to a
 * visitor along with its Appearance.
 */
#include "engine/widgets/canvases.h"

#include "engine/platform/window/screen.h"
#include "engine/render/renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/drawing/painter.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout/measure.h"

namespace engine {
namespace {

/// Changes when an active node below `node` is added, removed, switched or moved in the tree.
/// Looking for that each frame is cheaper than having every node report it.
std::size_t HashShape(const Node& node, std::size_t hash) {
  constexpr std::size_t kPrime = 1099511628211;
  const Identity identity = node.GetIdentity();
  hash = (hash * kPrime + identity.slot) * kPrime + identity.generation;
  for (int index = 0; index < node.ChildCount(); ++index) {
    if (node.Child(index).IsActiveSelf()) hash = HashShape(node.Child(index), hash);
  }
  // Marks the end of the children. Without it, A holding B holding C would hash the same as A
  // holding B and C side by side.
  return hash * kPrime;
}

void VisitTree(const Node& node, const Appearance& appearance, const Canvases::Visitor& visit) {
  if (const Ref<Graphic> graphic = node.Get<Graphic>(); graphic && graphic->IsEnabled()) {
    visit(*graphic, appearance);
  }
  for (int index = 0; index < node.ChildCount(); ++index) {
    const Node& child = node.Child(index);
    if (!child.IsActiveSelf()) continue;
    const Ref<Canvas> canvas = child.Get<Canvas>();
    // A nested root has its own turn in VisitGraphics and would be drawn twice if entered here. A
    // disabled canvas hides all below it.
    if (canvas && (canvas->IsRoot() || !canvas->IsEnabled())) continue;
    VisitTree(child, appearance.Within(child), visit);
  }
}

}  // namespace

Canvases::Canvases() { GetSystem<Renderer>().onDraw.Add(this, &Canvases::Draw); }

// Stands here because destroying the unique_ptr needs the complete Painter, which the header only
// declares.
Canvases::~Canvases() = default;

void Canvases::Add(Canvas& canvas) { canvases.emplace_back(&canvas); }

void Canvases::Remove(Canvas& canvas) { std::erase(canvases, Ref(&canvas)); }

void Canvases::VisitGraphics(const Visitor& visit) const {
  std::vector<Ref<Canvas>> roots = canvases;
  std::erase_if(roots, [](Ref<Canvas> canvas) { return !canvas->IsRoot(); });
  std::ranges::stable_sort(roots, {}, [](Ref<Canvas> canvas) {
    // False sorts before true, so a world canvas of order 5 still comes before a screen canvas of
    // order -1. The stable sort keeps equal ones in the order they were enabled.
    return std::pair(!canvas->IsInWorld(), canvas->SortOrder().value_or(0));
  });
  for (const Ref<Canvas> root : roots) {
    VisitTree(root->GetNode(), Appearance::Of(root->GetNode()), visit);
  }
}

void Canvases::UpdateLayout() {
  std::size_t shape = 0;
  for (const Ref<Canvas> canvas : canvases) shape = HashShape(canvas->GetNode(), shape);
  if (!isLayoutStale && shape == laidOutShape && ScreenSize() == laidOutScreen) return;

  // A copy, since a custom layout may switch nodes.
  for (const Ref<Canvas> canvas : std::vector(canvases)) {
    if (!canvas) continue;
    const Ref<Node> parent = canvas->GetNode().Parent();
    if (!parent || !parent->GetInParents<Canvas>()) LayOutTree(canvas->GetNode());
  }
  // Cleared after the pass, so sizes that the layouts themselves change do not ask for another.
  // The hash was taken before it, so nodes that a layout has switched do bring a new pass at the
  // next call.
  isLayoutStale = false;
  laidOutShape = shape;
  laidOutScreen = ScreenSize();
}

void Canvases::Draw() {
  if (canvases.empty()) return;
  UpdateLayout();  // The end of the frame may have destroyed widgets or changed the scene.
  if (!painter) painter = std::make_unique<Painter>();
  VisitGraphics([this](Graphic& graphic, const Appearance& appearance) {
    painter->Paint(graphic, appearance);
  });
  painter->Finish();
}

}  // namespace engine
