#pragma once

#include <string>

#include "engine/base/fields/fields_fwd.h"

namespace core {

/// One change to the save tree. Paths and values are part of the game server's protocol.
struct UploadData {
  static void Describe(engine::Fields<UploadData>& fields);

  /// A batch is sent in groups, in this order.
  enum class Type {
    Add = 0,      ///< Appends to the list at the path.
    Upload = 1,   ///< Sets the value at the path.
    Replace = 2,  ///< The whole tree.
  };
  enum class TypeObject { Object = 0, Array = 1, Primitive = 2 };

  void UpdateData(std::string json) { data = std::move(json); }
  std::string ToString() const { return path + "/" + data; }

  std::string path;  ///< Dotted, with list elements by index: "mail.data.3".
  std::string data;  ///< The new value, as JSON.
  Type type = Type::Upload;
  TypeObject typeObject = TypeObject::Object;
  int arrayIndex = 0;  ///< For `Add`: the index that the new element gets.
};

}  // namespace core
