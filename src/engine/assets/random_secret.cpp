/*
 * Draws 32 bytes from OpenSSL's generator and returns them as text.
 */
#include "engine/assets/random_secret.h"

#include <openssl/rand.h>

#include <array>

#include <fmt/format.h>

#include "engine/base/error.h"

namespace engine {

std::string RandomSecret() {
  std::array<unsigned char, 32> bytes{};
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw Error("no random bytes");
  // Two digits for each byte keep leading zeros: 7 becomes "07".
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace engine
