#pragma once

// Bringing templates and scenes into the world by name. A failure is logged and fails the
// operation; nothing here throws.

#include <string_view>

#include "engine/assets/asset_reference.h"
#include "engine/base/objects/operation.h"
#include "engine/base/values/math.h"
#include "engine/scene/node.h"

namespace engine {

inline constexpr std::string_view kSceneFolder = "scenes/";

/// Creates a copy of a template, as `Node::Instantiate` does, at the end of the next frame, after
/// that frame's destructions. It fails, without a log line, when `parent` is gone by then.
Operation<Ref<Node>> InstantiateAsync(const AssetReference& reference, Ref<Node> parent = {});
Operation<Ref<Node>> InstantiateAsync(const AssetReference& reference, Vector3 position,
                                      Quaternion rotation, Ref<Node> parent = {});

/// Replaces the scene, as `World::ChangeScene` does. "MainMenuScene" is the asset
/// "scenes/MainMenuScene".
Operation<> LoadScene(std::string_view name);

}  // namespace engine
