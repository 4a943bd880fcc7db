/*
 * Mounts packs whose size and hash agree with a catalogue, and fetches the missing ones from a
 * host. An update runs from CheckForCatalogueUpdate, which keeps the host's offer in update,
 * through UpdateCatalogue, which makes it current, to Download, which queues a transfer that
 * BeginFrame moves along. These steps share mountedHashes: a pack is missing until its name there
 * has the hash that current gives. MountContent does without all this and mounts one folder once.
 */
#include "engine/assets/remote_content.h"

#include <future>

#include "engine/assets/assets.h"
#include "engine/assets/pack.h"
#include "engine/assets/sha256.h"
#include "engine/base/log.h"
#include "engine/base/values/math.h"
#include "engine/platform/files.h"
#include "engine/platform/services/http.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr double kCatalogueTimeout = 15;
constexpr double kNoTimeout = 0;

Catalogue ReadCatalogue(const fs::path& folder) {
  const std::optional<std::string> json = ReadFileIfPresent(folder / Catalogue::kFileName);
  if (!json) throw Error("the content is missing: there is no catalogue in {}", folder.string());
  return Catalogue::Parse(*json);
}

/// The hashes of the files, each read on a thread of its own: a start waits for them all.
std::vector<std::string> HashesOf(const std::vector<fs::path>& files) {
  std::vector<std::future<std::string>> hashing;
  for (const fs::path& file : files) {
    hashing.push_back(std::async(std::launch::async, [file] { return Sha256OfFile(file); }));
  }
  std::vector<std::string> hashes;
  // Collected in the order of the files, not in that of finishing, so that hashes[i] belongs to
  // files[i]. An exception from a thread is thrown again here.
  for (std::future<std::string>& hash : hashing) hashes.push_back(hash.get());
  return hashes;
}

/// `hash` is that of the file that `path` names.
void MountPack(const fs::path& path, const PackInfo& pack, const std::string& hash) {
  // Sha256OfFile gives an empty hash for a file it cannot read. This comes first because file_size
  // would throw a filesystem_error, not an Error, for a missing file.
  if (hash.empty()) throw Error("the content is missing: cannot read {}", path.string());
  pack.Verify(static_cast<std::int64_t>(file_size(path)), hash);
  GetSystem<Assets>().Mount(std::make_shared<Pack>(path));
}

}  // namespace

// A program in "build/bin" finds "build/content". One in "build/tests/unit" does too, since the
// folder above it is "tests" and is skipped.
fs::path ShippedContentFolder() {
  const fs::path above = ProgramFolder().parent_path();
  return (above.filename() == "tests" ? above.parent_path() : above) / "content";
}

void MountContent(const fs::path& folder) {
  const std::vector<PackInfo> packs = ReadCatalogue(folder).packs;
  std::vector<fs::path> files;
  for (const PackInfo& pack : packs) files.push_back(folder / pack.FileName());
  const std::vector<std::string> hashes = HashesOf(files);
  // Mounting starts once every hash is known, and follows the order of the catalogue. If a pack
  // throws, those before it stay mounted.
  for (std::size_t index = 0; index < packs.size(); ++index) {
    MountPack(files[index], packs[index], hashes[index]);
  }
}

/// The download of one label, a pack at a time.
struct RemoteContent::Transfer {
  std::string label;
  // What was missing when Download was called. It stays fixed, as the whole against which Advance
  // measures progress.
  std::int64_t size = 0;
  Operation<> operation;
  PackInfo pack;                                    ///< The one that is on its way,
  std::optional<Operation<HttpResponse>> response;  ///< and the host's answer.
};

// The members are initialised in the order of their declaration, which matters here: shipped reads
// the folder from settings, and current copies shipped.
RemoteContent::RemoteContent(Settings given)
    : settings(std::move(given)), shipped(ReadCatalogue(settings.shippedFolder)), current(shipped) {
  MountPacksOnDevice();
}

// Defined here, where Transfer is complete, as the unique_ptrs in transfers need that to delete
// it.
RemoteContent::~RemoteContent() = default;

Operation<bool> RemoteContent::CheckForCatalogueUpdate() {
  Operation<bool> check;
  // An earlier offer is dropped at once, so after a failed check there is nothing for
  // UpdateCatalogue to go over to.
  update.reset();
  if (settings.url.empty()) {
    check.Succeed(false);
    return check;
  }

  const auto receive = [this, check](const Operation<HttpResponse>& answer) {
    const HttpResponse& response = answer.Result();
    if (!response.IsSuccess()) return check.Fail(response.ErrorText());
    try {
      // The comparison covers the order of the packs and every field, so a change of labels alone
      // also counts as an update.
      if (Catalogue offered = Catalogue::Parse(response.body); offered != current) update = offered;
    } catch (const Error& error) {
      return check.Fail(error.what());
    }
    check.Succeed(update.has_value());
  };
  Fetch(Catalogue::kFileName, kCatalogueTimeout).WhenDone(this, receive);
  return check;
}

Operation<> RemoteContent::UpdateCatalogue() {
  Operation<> operation;
  try {
    // Leaves update empty, so a second call without a new check keeps the catalogue in use.
    if (update) current = *std::exchange(update, {});
    MountPacksOnDevice();
  } catch (const Error& error) {
    operation.Fail(error.what());
  }
  operation.Succeed();
  return operation;
}

std::int64_t RemoteContent::DownloadSize(std::string_view label) const {
  std::int64_t size = 0;
  for (const PackInfo& pack : MissingPacks(label)) size += pack.size;
  return size;
}

// Sends nothing yet: the next BeginFrame makes the first request. Even a label with nothing
// missing succeeds only then.
Operation<> RemoteContent::Download(std::string_view label) {
  transfers.push_back(
      std::make_unique<Transfer>(Transfer{std::string(label), DownloadSize(label)}));
  return transfers.back()->operation;
}

void RemoteContent::BeginFrame() {
  // Taken out first, since whoever hears of an ending may start another download.
  for (std::unique_ptr<Transfer>& transfer : std::exchange(transfers, {})) {
    // The transfer is not put back, so it is destroyed with the list, and its operation for the
    // response goes with it.
    if (transfer->operation.IsAbandoned()) continue;
    try {
      Advance(*transfer);
    } catch (const Error& error) {
      transfer->operation.Fail(error.what());
    }
    // Downloads started during this loop are already in transfers, so the older ones line up
    // behind them.
    if (!transfer->operation.IsDone()) transfers.push_back(std::move(transfer));
  }
}

// The name alone is not enough: after an update a pack can keep its name and have a new hash, and
// it then counts as missing.
bool RemoteContent::IsMounted(const PackInfo& pack) const {
  const auto mounted = mountedHashes.find(pack.name);
  return mounted != mountedHashes.end() && mounted->second == pack.sha256;
}

void RemoteContent::MountFrom(const fs::path& folder, const PackInfo& pack) {
  const fs::path path = folder / pack.FileName();
  MountPack(path, pack, Sha256OfFile(path));
  // Noted only after MountPack, which throws for a pack that does not match.
  mountedHashes[pack.name] = pack.sha256;
}

void RemoteContent::MountPacksOnDevice() {
  struct Found {
    PackInfo pack;
    fs::path file;
    bool isShipped;
  };
  std::vector<Found> found;
  for (const PackInfo& pack : current.packs) {
    if (IsMounted(pack)) continue;
    // The installed file serves only while its hash is still the one wanted. If current lists a
    // newer hash for the pack, the cache is searched instead.
    const auto isInstalledCopy = [&](const PackInfo& own) {
      return own.name == pack.name && own.sha256 == pack.sha256 &&
             (own.isShipped || settings.url.empty());
    };
    if (std::ranges::any_of(shipped.packs, isInstalledCopy)) {
      found.push_back({pack, settings.shippedFolder / pack.FileName(), true});
    } else if (std::error_code ignored; exists(settings.cacheFolder / pack.FileName(), ignored)) {
      found.push_back({pack, settings.cacheFolder / pack.FileName(), false});
    }
  }

  std::vector<fs::path> files;
  for (const Found& each : found) files.push_back(each.file);
  const std::vector<std::string> hashes = HashesOf(files);
  for (std::size_t index = 0; index < found.size(); ++index) {
    const Found& each = found[index];
    try {
      MountPack(each.file, each.pack, hashes[index]);
      mountedHashes[each.pack.name] = each.pack.sha256;
    } catch (const Error& error) {
      // Without a shipped pack the content is incomplete, so its error goes on to the caller. A
      // cached pack, such as one left from an older catalogue, is passed over and stays missing,
      // so Download can fetch it again.
      if (each.isShipped) throw;
      LogInfo("A cached pack is not used: {}", error.what());
    }
  }
}

std::vector<PackInfo> RemoteContent::MissingPacks(std::string_view label) const {
  std::vector<PackInfo> missing;
  for (const PackInfo& pack : current.packs) {
    if (std::ranges::count(pack.labels, label) > 0 && !IsMounted(pack)) missing.push_back(pack);
  }
  return missing;
}

void RemoteContent::Advance(Transfer& transfer) {
  if (transfer.response && transfer.response->IsDone()) {
    // The response is cleared before Install, so that the code below can request the next pack in
    // the same frame.
    Install(transfer.pack, std::exchange(transfer.response, {})->Result());
  }

  // Worked out afresh each time, since another transfer may have mounted a pack that this label
  // shares. A label that no pack has succeeds here as well.
  const std::vector<PackInfo> missing = MissingPacks(transfer.label);
  if (missing.empty()) return transfer.operation.Succeed();
  if (!transfer.response) {
    transfer.pack = missing.front();
    transfer.response = Fetch(transfer.pack.FileName(), kNoTimeout);
  }

  const float arriving = transfer.response->Progress() * static_cast<float>(transfer.pack.size);
  const float left = static_cast<float>(DownloadSize(transfer.label)) - arriving;
  // With packs of 600 and 400 bytes and the first half here, 1000 - 300 = 700 are left. Going from
  // 1000 down to 0, that is a progress of 0.3.
  transfer.operation.SetProgress(InverseLerp(static_cast<float>(transfer.size), 0, left));
}

void RemoteContent::Install(const PackInfo& pack, const HttpResponse& response) {
  if (!response.IsSuccess()) throw Error("the pack \"{}\": {}", pack.name, response.ErrorText());
  // Checked in memory first, so a body that does not match never replaces a file in the cache.
  // MountFrom then hashes the written file again.
  pack.Verify(std::ssize(response.body), Sha256(response.body));
  WriteFileAtomically(settings.cacheFolder / pack.FileName(), response.body);
  MountFrom(settings.cacheFolder, pack);
}

Operation<HttpResponse> RemoteContent::Fetch(std::string_view file, double timeout) const {
  const char* slash = settings.url.ends_with('/') ? "" : "/";
  return SendHttp({.url = fmt::format("{}{}{}", settings.url, slash, file), .timeout = timeout});
}

}  // namespace engine
