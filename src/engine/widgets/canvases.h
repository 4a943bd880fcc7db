#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/system.h"
#include "engine/widgets/appearance.h"

namespace engine {

class Canvas;
class Graphic;
class Painter;

/// All the enabled canvases. It keeps their layout up to date, and paints them into each frame that
/// the renderer draws.
class Canvases : public System {
 public:
  Canvases();
  ~Canvases() override;

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);

  /// Visits every enabled graphic, from the bottom to the top.
  using Visitor = std::function<void(Graphic&, const Appearance&)>;
  void VisitGraphics(const Visitor& visit) const;

  /// Notes that a size has changed. Changes to the tree are noticed without this.
  void InvalidateLayout() { isLayoutStale = true; }
  /// Does now what would be done at the end of the frame.
  void UpdateLayout();

 private:
  void Settle() override { UpdateLayout(); }
  void Draw();

  std::vector<Ref<Canvas>> canvases;
  bool isLayoutStale = true;
  std::size_t laidOutShape = 0;  ///< A hash of the active trees.
  Vector2 laidOutScreen;
  std::unique_ptr<Painter> painter;  ///< Made for the first drawn frame.
};

}  // namespace engine
