/*
 * Turns a texture into two job entries: a file of raw texels, and an asset that names it.
 */
#include "tools/content/textures/texture_output.h"

#include "engine/base/fields/fields.h"

namespace content {

using engine::Value;

void AddTexture(Job& job, const std::string& name, const engine::TextureSettings& settings,
                std::span<const std::byte> texels) {
  const std::string file = name + ".texels";
  // The size goes along with the pointer, so a zero byte among the texels does not end the data.
  job.AddFile(file, {reinterpret_cast<const char*>(texels.data()), texels.size()});
  job.AddAsset(name, Value::Members{{"$type", "Texture"},
                                    {"settings", Value::Parse(engine::ToJson(settings))},
                                    {"file", file}});
}

}  // namespace content
