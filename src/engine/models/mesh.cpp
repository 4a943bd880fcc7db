#include "engine/models/mesh.h"

#include "engine/base/fields/fields.h"
#include "engine/models/model.h"

namespace engine {
namespace {

/// Meshes are cut into pieces when they are wider than this and have at least so many triangles.
constexpr float kWidestWhole = 40;
constexpr int kFewestTrianglesToCut = 1000;
/// Each piece has about this many triangles, and is at least this wide; a row has at most so many.
/// More pieces would each cost a draw call.
constexpr float kTrianglesInPiece = 300;
constexpr float kNarrowestPiece = 16;
constexpr int kMostPiecesInRow = 4;

/// Copies of the triangles of `geometry` by the cell of a grid across x and z that their middles
/// lie in, each with the vertices that it uses, and parts where the mesh has them.
std::vector<Geometry> CutAcross(const Geometry& geometry, const Bounds& bounds, int cells) {
  const Vector2 corner(bounds.min.x, bounds.min.z);
  const Vector2 cell = glm::max(Vector2(bounds.Size().x, bounds.Size().z) / float(cells), 1e-6f);
  std::vector<Geometry> pieces(static_cast<std::size_t>(cells * cells));
  constexpr std::uint32_t kNotTaken = ~0u;
  std::vector<std::vector<std::uint32_t>> taken(
      pieces.size(), std::vector<std::uint32_t>(geometry.positions.size(), kNotTaken));
  for (Geometry& piece : pieces) piece.parts.resize(geometry.parts.size());
  for (std::size_t part = 0; part < geometry.parts.size(); ++part) {
    const Geometry::Indices& indices = geometry.parts[part];
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
      const Vector3 middle =
          (geometry.positions[indices[first]] + geometry.positions[indices[first + 1]] +
           geometry.positions[indices[first + 2]]) /
          3.0f;
      const Vector2Int at = glm::clamp(
          Vector2Int(glm::floor((Vector2(middle.x, middle.z) - corner) / cell)), 0, cells - 1);
      const std::size_t index = static_cast<std::size_t>(at.y) * cells + at.x;
      Geometry& piece = pieces[index];
      for (int vertex = 0; vertex < 3; ++vertex) {
        const std::uint32_t source = indices[first + vertex];
        std::uint32_t& own = taken[index][source];
        if (own == kNotTaken) {
          own = static_cast<std::uint32_t>(piece.positions.size());
          piece.positions.push_back(geometry.positions[source]);
          piece.normals.push_back(geometry.normals[source]);
          piece.colors.push_back(geometry.colors[source]);
          piece.uvs.push_back(geometry.uvs[source]);
        }
        piece.parts[part].push_back(own);
      }
    }
  }
  std::erase_if(pieces, [](const Geometry& piece) { return piece.positions.empty(); });
  return pieces;
}

}  // namespace

ENGINE_REGISTER(Mesh);

void Mesh::Describe(Fields<Mesh>& fields) {
  fields.Required("model", &Mesh::model);
  fields.Required("node", &Mesh::node);
}

void Mesh::OnLoaded() {
  const ModelNode* source = model->Data().FindNode(node);
  if (!source) throw Error("{} has no node \"{}\"", model->Name(), node);
  SetGeometry(source->geometry);
}

void Mesh::SetGeometry(Geometry value) {
  value.Complete();
  geometry = std::move(value);
  bounds = geometry.ComputeBounds();
  ++version;
}

const DetailLevels& Mesh::Details() const {
  // A mesh is made with a version of 1 and given its first triangles at once.
  constexpr int kFirstVersion = 2;
  static const DetailLevels kNone;
  if (version != detailsVersion) {
    details = version <= kFirstVersion ? std::make_shared<DetailLevels>(DetailLevels::Of(geometry))
                                       : nullptr;
    detailsVersion = version;
  }
  return details ? *details : kNone;
}

const std::vector<std::unique_ptr<Mesh>>& Mesh::Pieces() const {
  if (version == piecesVersion) return pieces;
  piecesVersion = version;
  pieces.clear();
  const Vector3 size = bounds.Size();
  const float widest = std::max(size.x, size.z);
  const int triangles = geometry.TriangleCount();
  // As with the details, a mesh whose triangles change may well change again.
  constexpr int kFirstVersion = 2;
  if (version > kFirstVersion || widest <= kWidestWhole || triangles < kFewestTrianglesToCut) {
    return pieces;
  }
  const int cells = std::min({RoundToInt(std::sqrt(triangles / kTrianglesInPiece)),
                              FloorToInt(widest / kNarrowestPiece), kMostPiecesInRow});
  if (cells < 2) return pieces;
  for (Geometry& piece : CutAcross(geometry, bounds, cells)) {
    auto& mesh = pieces.emplace_back(std::make_unique<Mesh>(std::move(piece)));
    mesh->SetDetails(DetailLevels::Of(mesh->GetGeometry(), DetailLevels::kKeepEdges));
  }
  return pieces;
}

void Mesh::SetDetails(DetailLevels value) {
  details = std::make_shared<DetailLevels>(std::move(value));
  detailsVersion = version;
}

}  // namespace engine
