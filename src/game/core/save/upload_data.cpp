/*
 * Ties each member to its name in the protocol, spelled as a string so that renaming a member
 * leaves the protocol alone.
 */
#include "game/core/save/upload_data.h"

#include "engine/base/fields/fields.h"

namespace core {

void UploadData::Describe(engine::Fields<UploadData>& fields) {
  fields.Optional("path", &UploadData::path);
  fields.Optional("data", &UploadData::data);
  fields.Optional("type", &UploadData::type);
  fields.Optional("typeObject", &UploadData::typeObject);
  fields.Optional("arrayIndex", &UploadData::arrayIndex);
}

}  // namespace core
