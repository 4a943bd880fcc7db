/*
 * Reads and writes packs through libzip. The constructor opens an archive and maps the name of
 * each entry to its index; Names, Contains and Read then go by that map, while the archive stays
 * open for Read. Write opens an archive of its own, adds the files in the order of their names and
 * closes it, which is when the file is written.
 */
#include "engine/assets/pack.h"

#include <zip.h>

#include "engine/base/fields/codecs.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

// 256 MiB, or 268435456 bytes. Read holds the stated size against this before it allocates a
// buffer of that size.
constexpr zip_uint64_t kMaxEntrySize = 256 << 20;
// The day is in bits 0 to 4, the month in bits 5 to 8 and the years since 1980 above them, so 1
// January 1980 is 33. A fixed date keeps the time of writing out of the pack.
constexpr zip_uint16_t kFirstDayOf1980 = (1 << 5) | 1;  ///< As zip files write dates.

bool AddEntry(zip_t* archive, const std::string& name, const std::string& bytes) {
  // The last 0 leaves the bytes with the caller. They are read during zip_close, so they must live
  // until then.
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // Only a successful zip_file_add takes over the source.
    zip_source_free(source);
    return false;
  }
  // Stored as they are, since a pack is written again for every change to its content.
  return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
         zip_file_set_dostime(archive, index, 0, kFirstDayOf1980, 0) == 0;
}

}  // namespace

Pack::Pack(const std::filesystem::path& path)
    : fileName(path.filename()), archive(Open(path, ZIP_RDONLY)) {
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t index = 0; index < count; ++index) {
    const char* name = zip_get_name(archive.get(), index, 0);
    ReadAt(fileName, [&] { PathWithin({}, name ? name : ""); });
    entries.emplace(name, index);
  }
}

void Pack::Write(const std::filesystem::path& path,
                 const std::map<std::string, std::string>& files) {
  Archive archive = Open(path, ZIP_CREATE | ZIP_TRUNCATE);
  const auto add = [&](const auto& file) {
    return AddEntry(archive.get(), file.first, file.second);
  };
  // The first entry that fails ends all_of, and zip_close is then not called. After either failure
  // the archive still exists, so its deleter discards it.
  if (!std::ranges::all_of(files, add) || zip_close(archive.get()) != 0) {
    throw Error("cannot write {}: {}", path.string(), zip_strerror(archive.get()));
  }
  archive.release();  // Closing has freed it.
}

std::vector<std::string> Pack::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, index] : entries) names.push_back(name);
  return names;
}

std::string Pack::Read(std::string_view name) const {
  const auto entry = entries.find(name);
  if (entry == entries.end()) throw Error("{} has no file \"{}\"", fileName, name);

  zip_stat_t stat;
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
      zip_fopen_index(archive.get(), entry->second, 0), zip_fclose);
  if (file && zip_stat_index(archive.get(), entry->second, 0, &stat) == 0 &&
      stat.size <= kMaxEntrySize) {
    std::string bytes(stat.size, '\0');
    char beyond = 0;  // The checksum is compared by the read that meets the end.
    if (zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
        zip_fread(file.get(), &beyond, 1) == 0) {
      return bytes;
    }
  }
  throw Error("the file \"{}\" in {} is damaged", name, fileName);
}

Pack::Archive Pack::Open(const std::filesystem::path& path, int flags) {
  int code = 0;
  if (zip_t* opened = zip_open(path.c_str(), flags, &code)) return {opened, zip_discard};

  zip_error_t error;
  zip_error_init_with_code(&error, code);
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  throw Error("cannot open the pack {}: {}", path.string(), reason);
}

}  // namespace engine
