/*
 * Creates copies of templates from a queue, and hands scenes to the world. Both InstantiateAsync
 * overloads wrap their kind of Node::Instantiate in a function and queue it in CreationQueue,
 * whose EndFrame later loads the template and calls that function. The caller's operation is a
 * copy that shares its outcome with the one in the request, which Fulfil settles.
 */
#include "engine/assets/loading.h"

#include <deque>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Holds the creations back until their frame has come.
class CreationQueue : public System {
 public:
  using Create = std::function<Ref<Node>(const Node& original)>;

  Operation<Ref<Node>> Add(const AssetReference& reference, Ref<Node> parent, Create create) {
    // Tells a request without a parent, which is nullopt, from one whose parent has gone since,
    // which is a Ref that tests false.
    const auto neededParent = parent ? std::optional(parent) : std::nullopt;
    requests.push_back({reference.name, neededParent, std::move(create), FrameCount()});
    return requests.back().operation;
  }

  void EndFrame() override {
    // A request made in frame 10 stays at the end of frame 10, as 10 < 10 is false, and is
    // fulfilled at the end of frame 11. Requests stand in the order of their frames, so the first
    // that must wait ends the loop.
    while (!requests.empty() && requests.front().frame < FrameCount()) {
      const Request request = std::move(requests.front());
      requests.pop_front();
      Fulfil(request);
    }
  }

 private:
  struct Request {
    std::string name;
    std::optional<Ref<Node>> parent;
    Create create;
    std::int64_t frame = 0;
    Operation<Ref<Node>> operation;
  };

  static void Fulfil(const Request& request) {
    if (request.parent && !*request.parent) return request.operation.Fail("its parent is gone");
    try {
      request.operation.Succeed(request.create(*LoadAsset<Node>(request.name)));
    } catch (const Error& error) {
      LogError("Creating \"{}\": {}", request.name, error.what());
      request.operation.Fail(error.what());
    }
  }

  std::deque<Request> requests;
};

}  // namespace

Operation<Ref<Node>> InstantiateAsync(const AssetReference& reference, Ref<Node> parent) {
  return GetSystem<CreationQueue>().Add(
      reference, parent, [=](const Node& original) { return original.Instantiate(parent); });
}

Operation<Ref<Node>> InstantiateAsync(const AssetReference& reference, Vector3 position,
                                      Quaternion rotation, Ref<Node> parent) {
  return GetSystem<CreationQueue>().Add(reference, parent, [=](const Node& original) {
    return original.Instantiate(position, rotation, parent);
  });
}

Operation<> LoadScene(std::string_view name) {
  try {
    LogInfo("Loading the scene {}", name);
    // When this throws, ChangeScene is not reached.
    auto scene = GetSystem<Assets>().ReadTree(fmt::format("{}{}", kSceneFolder, name));
    return World::Current().ChangeScene(std::string(name), std::move(scene));
  } catch (const Error& error) {
    LogError("Loading the scene \"{}\": {}", name, error.what());
    Operation<> failed;
    failed.Fail(error.what());
    return failed;
  }
}

}  // namespace engine
