/*
 * Runs a kernel over a map when its list of records has changed. Prepare supplies the map and
 * kernel, Resize makes the buffer and clears isPainted, and Paint needs both to have been called.
 */
#include "game/world/ground/grass/map_painter.h"

#include "engine/base/fields/fields.h"

namespace world {
namespace {

const engine::PropertyId kTexture = "_Texture";
const engine::PropertyId kInstances = "_Instances";
const engine::PropertyId kCount = "_Count";

constexpr int kGroupSide = 8;  ///< In texels.

}  // namespace

void MapPainter::Describe(engine::Fields<MapPainter>& fields) {
  fields.Required("computeShader", &MapPainter::computeShader);
}

void MapPainter::Prepare(std::string_view kernelName, std::unique_ptr<engine::Texture> map) {
  texture = std::move(map);
  kernel = computeShader->FindKernel(kernelName);
  kernel.SetTexture(kTexture, texture.get());
}

void MapPainter::Paint() {
  if (isPainted) return;
  isPainted = true;
  const engine::Vector2Int groups = Texture()->Size() / kGroupSide;
  // Bound at each painting, since Resize may have replaced the buffer.
  kernel.SetBuffer(kInstances, buffer.get());
  kernel.SetInt(kCount, buffer->Count());
  kernel.Dispatch(groups.x, groups.y);
}

void MapPainter::Dispose() {
  // Without a buffer, the next Resize uploads even unchanged records and calls for a new painting.
  buffer.reset();
  texture.reset();
  lastRecords.clear();
}

}  // namespace world
