#include "engine/render/materials/shader.h"

#include <sstream>

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/render/gl/program.h"

namespace engine {

ENGINE_REGISTER(Shader);

void Shader::Describe(Fields<Shader>& fields) { fields.Required("source", &Shader::source); }

Shader::Shader() = default;
Shader::Shader(std::string source) : source(std::move(source)) {}
Shader::~Shader() = default;

std::vector<std::string> Shader::Pragmas(std::string_view keyword) const {
  const std::string start = fmt::format("#pragma {} ", keyword);
  std::vector<std::string> found;
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(start)) found.push_back(line.substr(start.size()));
  }
  return found;
}

const ShaderProperties& Shader::Defaults() const {
  if (defaults) return *defaults;
  defaults = std::make_unique<ShaderProperties>();
  for (const std::string& pragma : Pragmas("default")) {
    std::istringstream words(pragma);
    // Keeps the dot as the decimal mark, whatever the global locale is.
    words.imbue(std::locale::classic());
    std::string name;
    Vector4 value;
    words >> name >> value.x >> value.y >> value.z >> value.w;
    defaults->SetVector(name, value);
  }
  return *defaults;
}

const gl::Program* Shader::Compiled(const std::string& defines) const {
  // The entry goes in before compiling. After a failure it stays null, so later calls with the
  // same defines return null without compiling or logging again.
  const auto [entry, isNew] = programs.try_emplace(defines);
  if (!isNew) return entry->second.get();
  try {
    entry->second = Compile(defines + "#line 1\n" + source);
  } catch (const Error& error) {
    LogError("the shader \"{}\" does not compile: {}", Name(), error.what());
  }
  return entry->second.get();
}

std::unique_ptr<gl::Program> Shader::Compile(const std::string& text) const {
  return std::make_unique<gl::Program>(
      std::vector<gl::Program::Stage>{{GL_VERTEX_SHADER, "#define VERTEX\n" + text},
                                      {GL_FRAGMENT_SHADER, "#define FRAGMENT\n" + text}});
}

}  // namespace engine
