#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields/fields_fwd.h"

namespace engine {

struct PackInfo {
  static void Describe(Fields<PackInfo>& fields);

  /// In a content folder, and under the content host's address.
  std::string FileName() const { return name + ".pack"; }
  /// Throws unless a copy with that size and hash is this pack.
  void Verify(std::int64_t foundSize, std::string_view foundHash) const;
  bool operator==(const PackInfo&) const = default;

  std::string name;
  std::vector<std::string> labels;  ///< Packs are downloaded by label.
  bool isShipped = true;            ///< Whether it is installed with the game.
  std::int64_t size = 0;            ///< In bytes.
  std::string sha256;               ///< In lower-case hex.
};

/// The list of the packs that make up the content.
struct Catalogue {
  static constexpr std::string_view kFileName = "catalogue.json";
  static void Describe(Fields<Catalogue>& fields);

  /// Throws for what is not a catalogue, and for a name or hash that could lead out of a folder.
  static Catalogue Parse(std::string_view json);
  bool operator==(const Catalogue&) const = default;

  std::vector<PackInfo> packs;
};

}  // namespace engine
