#include "engine/models/mesh.h"

#include "engine/base/fields/fields.h"
#include "engine/models/model.h"

namespace engine {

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

void Mesh::SetDetails(DetailLevels value) {
  details = std::make_shared<DetailLevels>(std::move(value));
  detailsVersion = version;
}

}  // namespace engine
