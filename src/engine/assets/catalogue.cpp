/*
 * Reads the list of content packs and refuses it as a whole if it is empty or one entry is
 * malformed. Verify later compares a pack's measured size and hash with its entry; the caller does
 * the measuring.
 */
#include "engine/assets/catalogue.h"

#include "engine/base/fields/fields.h"

namespace engine {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyz0123456789_-";
constexpr std::size_t kHashLength = 64;
// Widened before the shift, since 2^31 does not fit in a 32-bit int.
constexpr std::int64_t kMaxPackSize = std::int64_t{1} << 31;

bool ConsistsOf(std::string_view text, std::string_view characters) {
  // An empty text is refused, although it contains no wrong character.
  return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

void CheckEntry(const PackInfo& pack) {
  if (!ConsistsOf(pack.name, kNameCharacters)) {
    throw Error("\"{}\" is no name for a pack: it may have a-z, 0-9, '_' and '-'", pack.name);
  }
  // A SHA-256 hash has 256 bits, which makes 64 digits of 4 bits. Capitals are refused.
  if (pack.sha256.size() != kHashLength || !ConsistsOf(pack.sha256, kHexDigits)) {
    throw Error("the pack \"{}\" has no valid hash", pack.name);
  }
  if (pack.size <= 0 || pack.size > kMaxPackSize) {
    throw Error("the pack \"{}\" has no valid size", pack.name);
  }
}

}  // namespace

void PackInfo::Describe(Fields<PackInfo>& fields) {
  fields.Required("name", &PackInfo::name);
  fields.Optional("labels", &PackInfo::labels);
  fields.Optional("isShipped", &PackInfo::isShipped);
  fields.Optional("size", &PackInfo::size);
  fields.Optional("sha256", &PackInfo::sha256);
}

void PackInfo::Verify(std::int64_t foundSize, std::string_view foundHash) const {
  if (foundSize != size) {
    throw Error("the pack \"{}\" is damaged: it has {} bytes, not {}", name, foundSize, size);
  }
  // Compares the text exactly, so `foundHash` must be in lower-case hex as well.
  if (foundHash != sha256) {
    throw Error("the pack \"{}\" is damaged: its hash is not the catalogue's", name);
  }
}

void Catalogue::Describe(Fields<Catalogue>& fields) { fields.Required("packs", &Catalogue::packs); }

Catalogue Catalogue::Parse(std::string_view json) {
  Catalogue catalogue;
  ReadAt("the content catalogue", [&] {
    catalogue = FromJson<Catalogue>(json);
    if (catalogue.packs.empty()) throw Error("it lists no packs");
    // The first bad entry throws, and no catalogue is returned.
    std::ranges::for_each(catalogue.packs, CheckEntry);
  });
  return catalogue;
}

}  // namespace engine
