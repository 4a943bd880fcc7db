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

}  // namespace engine
