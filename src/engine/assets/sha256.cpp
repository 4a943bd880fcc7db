/*
 * Computes SHA-256 hashes with OpenSSL. Both functions feed a new Hasher through Add and take the
 * hex text from Finish, which ends the digest, so a Hasher serves for one hash.
 */
#include "engine/assets/sha256.h"

#include <array>
#include <fstream>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

namespace engine {
namespace {

class Hasher {
 public:
  Hasher() { EVP_DigestInit(context.get(), EVP_sha256()); }

  void Add(std::string_view bytes) { EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()); }

  std::string Finish() {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    EVP_DigestFinal(context.get(), digest.data(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
  }

 private:
  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string Sha256(std::string_view bytes) {
  Hasher hasher;
  hasher.Add(bytes);
  return hasher.Finish();
}

std::string Sha256OfFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::array<char, 1 << 16> chunk;
  Hasher hasher;
  while (file) {
    file.read(chunk.data(), chunk.size());
    // The last read mostly falls short of a full chunk; gcount keeps older bytes behind it out of
    // the hash.
    hasher.Add({chunk.data(), static_cast<std::size_t>(file.gcount())});
  }
  // A file that did not open has not set eof, so it gives the empty string.
  return file.eof() ? hasher.Finish() : "";
}

}  // namespace engine
