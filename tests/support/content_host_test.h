/*
 * Sets up a shipped folder and a host folder with the same packs, and answers HTTP requests from
 * the host folder without a network. A test can call Publish on `host` again to offer other
 * content, then Start to run RemoteContent against it.
 */
#pragma once

#include "engine/assets/pack.h"
#include "engine/assets/remote_content.h"
#include "engine/assets/sha256.h"
#include "engine/base/fields/fields.h"
#include "engine/platform/files.h"
#include "engine/platform/services/in_process_http.h"
#include "tests/support/world_test.h"

namespace tests {

/// A shipped pack and one that is not, both on the device's disk and on a host.
struct ContentHostTest : WorldTest {
  using path = std::filesystem::path;

  ContentHostTest() {
    Publish(shipped, {{"town", "old town"}});
    Publish(host, {{"town", "old town"}});
    engine::ProvideSystem<engine::Http>(
        std::make_unique<engine::InProcessHttp>([this](const engine::HttpRequest& request) {
          // Only the last part of the URL counts, so one that ends in /content/far.pack serves
          // far.pack. The file is read anew for each request, so a later Publish shows at once.
          const auto body = engine::ReadFileIfPresent(host / path(request.url).filename());
          return engine::HttpResponse{body ? 200 : 404, body.value_or("")};
        }));
  }

  static void Publish(const path& to, const std::map<std::string, std::string>& far) {
    create_directories(to);
    engine::Pack::Write(to / "base.pack", {{"home", "home"}});
    engine::Pack::Write(to / "far.pack", far);
    engine::Catalogue catalogue{{{"base", {"first", "all"}, true}, {"far", {"all"}, false}}};
    // The packs must be written before this, as their sizes and hashes are taken from the files on
    // disk.
    for (engine::PackInfo& pack : catalogue.packs) {
      pack.size = std::ssize(engine::ReadFile(to / pack.FileName()));
      pack.sha256 = engine::Sha256(engine::ReadFile(to / pack.FileName()));
    }
    engine::WriteFileAtomically(to / "catalogue.json", engine::ToJson(catalogue));
  }

  engine::RemoteContent& Start(std::string url = "https://host/content") {
    return engine::ProvideSystem(std::make_unique<engine::RemoteContent>(
        engine::RemoteContent::Settings{shipped, cache, url}));
  }

  const path shipped = folder.Path() / "shipped";
  const path host = folder.Path() / "host";
  const path cache = folder.Path() / "cache";
};

}  // namespace tests
