/*
 * Completes the world around a subject and works out a view that holds all of it. SetUpStage has
 * to run before AimCamera, which takes for granted that there is a main camera. Both measure the
 * subject by its meshes in world space, so it must already be instantiated where it will stand.
 * AimCamera also changes the current Environment, to suit the distance it has chosen.
 */
#include "tools/content/preview/stage.h"

#include "engine/assets/assets.h"
#include "engine/models/mesh.h"
#include "engine/render/camera.h"
#include "engine/render/lighting/environment.h"
#include "engine/render/lighting/light.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {

using namespace engine;

constexpr Color kBackdrop{0.74f, 0.85f, 0.9f};
constexpr Color kFloorColor{0.66f, 0.72f, 0.6f};
constexpr Color kSunlight{1, 0.96f, 0.86f};
constexpr float kSunPitch = 50;
constexpr float kSunYaw = 215;
constexpr float kFieldOfView = 30;
// Treats each vertex as 15% further from the middle of the view than it is, which leaves a border.
constexpr float kMargin = 1.15f;
constexpr float kFarAway = 10'000;

// Renderers without a mesh are dropped, so callers may use GetMesh() without a check.
std::vector<Ref<MeshRenderer>> MeshesOf(const Node& root) {
  std::vector<Ref<MeshRenderer>> renderers = root.GetAllInChildren<MeshRenderer>();
  std::erase_if(renderers, [](const auto& each) { return !each->GetMesh(); });
  return renderers;
}

Bounds BoundsOf(const Node& root) {
  std::optional<Bounds> bounds;
  for (const auto& each : MeshesOf(root)) {
    // The first box is joined with itself, so the origin is not drawn into the bounds of a subject
    // that stands elsewhere.
    bounds = each->WorldBounds().Including(bounds.value_or(each->WorldBounds()));
  }
  return bounds.value_or(Bounds::Around({}, Vector3(1)));
}

/// A disc at height 0, which shows the shadow and whether the subject floats or sinks.
void AddFloor(const Bounds& subject) {
  constexpr std::uint32_t kSides = 48;
  // Lying slightly below 0 keeps the disc from flickering through surfaces at exactly that height.
  const Vector3 center = Flat(subject.Center()) - kUp * 0.002f;
  // Half the diagonal would just reach the corners; the rest leaves room for the shadow of a tall
  // subject. A footprint of 3 x 4 with height 5 gives 5 * 0.6 + 1 = 4.
  const float radius = glm::length(Flat(subject.Size())) * 0.6f + subject.Size().y * 0.2f;

  Geometry disc{.positions = {center}, .parts = {{}}};
  for (std::uint32_t side = 1; side <= kSides; ++side) {
    disc.positions.push_back(center + Euler(0, 360.0f * side / kSides, 0) * kForward * radius);
    // Vertex 0 is the center and 1 to 48 the rim; the remainder closes the fan, as side 48 joins
    // up with vertex 1.
    disc.parts[0].insert(disc.parts[0].end(), {0, side, side % kSides + 1});
  }
  disc.colors.assign(disc.positions.size(), kFloorColor);
  const Ref<Mesh> mesh = GetSystem<Assets>().Add("preview/floor", std::make_unique<Mesh>(disc));
  Node::Create("Floor")->Add<MeshRenderer>()->SetMesh(mesh);
}

/// How far from `target` a camera has to stand to see every vertex.
float FittingDistance(const Node& subject, Vector3 target, Quaternion rotation, Vector2 slope) {
  float distance = 0;
  for (const auto& each : MeshesOf(subject)) {
    for (const Vector3& vertex : each->GetMesh()->GetGeometry().positions) {
      const Vector3 seen = glm::inverse(rotation) * (each->GetNode().ToWorld(vertex) - target);
      const Vector2 needed = glm::abs(Vector2(seen)) * kMargin / slope;
      // At distance d a vertex lies d + z deep, and the view there reaches slope * (d + z)
      // sideways. With x = 2, z = -1 and a slope of 0.5, it needs 2 * 1.15 / 0.5 + 1 = 5.6.
      distance = std::max(distance, std::max(needed.x, needed.y) - seen.z);
    }
  }
  constexpr float kDistanceFromNothing = 8;
  return distance > 0 ? distance : kDistanceFromNothing;
}

}  // namespace

bool HasMeshes(const Node& root) { return !MeshesOf(root).empty(); }

void SetUpStage(const Node& subject) {
  // Asked before a camera is added below, since afterwards there always is one. A scene with its
  // own camera gets no floor.
  const bool needsFloor = HasMeshes(subject) && !Camera::Main();
  if (!FindComponent<Light>()) {
    const Ref<Node> sun = Node::Create("Sun");
    sun->SetRotation(Euler(kSunPitch, kSunYaw, 0));
    sun->Add<Light>()->SetColor(kSunlight);
  }
  if (!Camera::Main()) {
    const Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
    camera->SetFieldOfView(kFieldOfView);
    camera->SetBackgroundColor(kBackdrop);
  }
  if (needsFloor) AddFloor(BoundsOf(subject));
}

void AimCamera(const Node& subject, const View& view) {
  Camera& camera = *Camera::Main();
  const Bounds bounds = BoundsOf(subject);
  // The half turn makes a yaw of 0 look back along -Z, from a place in front of the subject.
  const Quaternion rotation = Euler(view.pitch, 180 + view.yaw, 0);
  // The fit is around the middle of the bounds even if a target is given, so a target shifts the
  // view but not the distance. A zoom of 2 halves it.
  const float distance =
      FittingDistance(subject, bounds.Center(), rotation, camera.ViewSlope()) / view.zoom;
  camera.GetNode().SetRotation(rotation);
  camera.GetNode().SetPosition(view.target.value_or(bounds.Center()) -
                               rotation * kForward * distance);
  // Both clip planes follow the distance, so small and huge subjects alike stay between them.
  camera.SetNearClip(distance / 20);
  camera.SetFarClip(distance + 2 * glm::length(bounds.Size()));

  // From so far off, haze would hide the subject and its shadows would not be drawn.
  Environment& environment = Environment::Current();
  environment.fogStart = kFarAway;
  environment.fogEnd = 2 * kFarAway;
  environment.shadowDistance = distance + glm::length(bounds.Size()) / view.zoom;
}

std::string MeasuresOf(const Node& subject) {
  int triangles = 0;
  for (const auto& each : MeshesOf(subject)) {
    // A mesh counts once for each renderer that shows it.
    triangles += each->GetMesh()->GetGeometry().TriangleCount();
  }
  const Vector3 size = BoundsOf(subject).Size();
  return fmt::format("{:.1f} x {:.1f} x {:.1f}, {} triangles", size.x, size.y, size.z, triangles);
}

}  // namespace content
