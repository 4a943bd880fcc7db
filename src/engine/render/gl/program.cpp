/*
 * Compiles and links GLSL ES stages, then asks the linked program which uniforms, storage blocks
 * and per-instance inputs it has, so that callers need not list them. Use looks each recorded name
 * up in the given sources, sends plain values that differ from the last ones and binds textures
 * and buffers afresh. The lists are filled once, in the constructor, as resources can be queried
 * only after linking. What was last sent sits in mutable members, because Use is const.
 */
#include "engine/render/gl/program.h"

#include "engine/base/error.h"
#include "engine/render/compute/compute_buffer.h"

namespace engine::gl {
namespace {

using Property = ShaderProperties::Property;

// GLSL ES wants the version on the very first line, so Attach passes this ahead of the stage's own
// text. The precisions are spelled out because fragment shaders have no default for floats, and
// shadow samplers and images have none at all.
constexpr const char* kPreamble =
    "#version 310 es\n"
    "precision highp float; precision highp int; precision highp sampler2D;\n"
    "precision highp samplerCube; precision highp sampler2DShadow; precision highp image2D;\n";
constexpr std::string_view kCounterSuffix = "Counter";
constexpr int kMaxTextLength = 1024;

// Serves shaders and programs alike, as both log functions take the same arguments. At most 1023
// characters are kept, and line breaks become spaces so that the error stays on one line.
template <class Getter>
std::string LogOf(GLuint object, Getter getLog) {
  std::array<char, kMaxTextLength> text{};
  getLog(object, text.size(), nullptr, text.data());
  std::string log = text.data();
  std::replace(log.begin(), log.end(), '\n', ' ');
  return log;
}

void Attach(GLuint program, const Program::Stage& stage) {
  const GLuint shader = glCreateShader(stage.type);
  const char* texts[] = {kPreamble, stage.text.c_str()};
  glShaderSource(shader, std::size(texts), texts, nullptr);
  glCompileShader(shader);
  // Attaching has to come before deleting: an attached shader is only marked for deletion, so its
  // status and log can still be read below.
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on for as long as the program does.

  GLint isCompiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (!isCompiled) throw Error("{}", LogOf(shader, glGetShaderInfoLog));
}

/// A uniform, block or input of a linked program.
struct Resource {
  // GL reports an array by its first element, so "_Points[0]" is cut to "_Points", the name its
  // property goes by. Without a bracket, `find` gives npos and the whole name stays.
  std::string Name() const {
    std::array<char, kMaxTextLength> text{};
    glGetProgramResourceName(program, interface, index, text.size(), nullptr, text.data());
    const std::string name = text.data();
    return name.substr(0, name.find('['));
  }

  GLint Query(GLenum what) const {
    GLint answer = 0;
    glGetProgramResourceiv(program, interface, index, 1, &what, 1, nullptr, &answer);
    return answer;
  }

  GLuint program;
  GLenum interface;
  GLint index;
};

// Lists active resources only. A uniform that the compiler dropped as unused is absent, so a
// property of that name has no effect in Use.
std::vector<Resource> ResourcesOf(GLuint program, GLenum interface) {
  GLint count = 0;
  glGetProgramInterfaceiv(program, interface, GL_ACTIVE_RESOURCES, &count);
  std::vector<Resource> resources;
  for (GLint index = 0; index < count; ++index) resources.push_back({program, interface, index});
  return resources;
}

bool IsSampler(GLenum type) {
  return type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE || type == GL_SAMPLER_2D_SHADOW;
}

// Whatever is not a float vector counts as one component, a single GL_INT included.
int ComponentsOf(GLenum type) {
  if (type == GL_FLOAT_VEC4) return 4;
  if (type == GL_FLOAT_VEC3) return 3;
  return type == GL_FLOAT_VEC2 ? 2 : 1;
}

const Property* Find(Program::Sources sources, PropertyId id) {
  for (const ShaderProperties* source : sources) {
    if (const Property* property = source->Find(id)) return property;
  }
  return nullptr;
}

// A property that is absent or holds another type gives a default T, as `get_if` also returns null
// for a null pointer. An unset float is thus sent as 0, and an unset texture is an empty Ref.
template <class T>
T ValueOf(const Property* property) {
  const T* value = std::get_if<T>(property);
  return value ? *value : T{};
}

// A missing texture, or one of the wrong shape, gives way to the context's white one, since a 2D
// texture cannot be bound to the cube target, nor a cube to the 2D one.
void BindSampler(int unit, Ref<Texture> texture, bool isCube) {
  const bool fits = texture && texture->Settings().isCube == isCube;
  const Texture& bound = fits ? *texture : GetSystem<Context>().White(isCube);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(isCube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D, bound.Upload());
}

// Binding 0 clears the unit when there is no texture. The call needs a valid format even then,
// hence GL_RGBA8.
void BindImage(int unit, Ref<Texture> texture) {
  glBindImageTexture(unit, texture ? texture->Upload() : 0, 0, GL_FALSE, 0, GL_READ_WRITE,
                     texture ? texture->GlFormat() : GL_RGBA8);
}

}  // namespace

// The handle's initializer has run before this body, so when a stage fails to compile or link, the
// throw still destroys the handle.
Program::Program(const std::vector<Stage>& stages) {
  for (const Stage& stage : stages) Attach(handle.Name(), stage);
  glLinkProgram(handle.Name());
  GLint isLinked = GL_FALSE;
  glGetProgramiv(handle.Name(), GL_LINK_STATUS, &isLinked);
  if (!isLinked) throw Error("{}", LogOf(handle.Name(), glGetProgramInfoLog));

  FindUniforms();
  FindBlocks();
  FindInstanceAttributes();
}

void Program::FindUniforms() {
  // Unit 0 is left to uploads, which would otherwise unbind a texture that is in use.
  int samplers = 0;
  for (const Resource& resource : ResourcesOf(handle.Name(), GL_UNIFORM)) {
    Uniform uniform{resource.Name(), static_cast<GLenum>(resource.Query(GL_TYPE)),
                    resource.Query(GL_LOCATION), 0};
    if (IsSampler(uniform.type)) {
      // The first sampler listed gets unit 1, the second unit 2. The number is stored in the
      // program itself, so it is set once here and Use has only textures to bind.
      uniform.unit = ++samplers;
      glProgramUniform1i(handle.Name(), uniform.location, uniform.unit);
    } else if (uniform.type == GL_IMAGE_2D) {
      // In OpenGL ES an image's unit is fixed by its layout in the shader and cannot be set from
      // outside, so it is read back instead.
      glGetUniformiv(handle.Name(), uniform.location, &uniform.unit);
    }
    uniforms.push_back(uniform);
  }
}

void Program::FindBlocks() {
  for (const Resource& resource : ResourcesOf(handle.Name(), GL_SHADER_STORAGE_BLOCK)) {
    std::string name = resource.Name();
    // A block "ItemsCounter" is recorded as "Items" with `isCounter` set, so one ComputeBuffer
    // property serves both blocks: Use binds its contents to one and its counter to the other.
    const bool isCounter = name.ends_with(kCounterSuffix);
    if (isCounter) name.resize(name.size() - kCounterSuffix.size());
    blocks.push_back({name, resource.Query(GL_BUFFER_BINDING), isCounter});
  }
}

void Program::FindInstanceAttributes() {
  for (const Resource& resource : ResourcesOf(handle.Name(), GL_PROGRAM_INPUT)) {
    const int location = resource.Query(GL_LOCATION);
    const GLenum type = resource.Query(GL_TYPE);
    // This also drops built-in inputs such as gl_InstanceID, whose location is -1.
    if (location < kFirstInstanceLocation) continue;
    instanceAttributes.push_back({location, ComponentsOf(type), type == GL_INT});
  }
  // GL lists inputs in no promised order, so the order that InstanceAttributes promises is made
  // here.
  std::ranges::sort(instanceAttributes, {}, &Attribute::location);
}

void Program::Use(Sources sources) const {
  glUseProgram(handle.Name());
  // The glUniform calls in Assign act on the current program, so this has to follow glUseProgram.
  for (const Uniform& uniform : uniforms) Assign(uniform, Find(sources, uniform.id));
  // BindSampler leaves its own unit active. Going back to unit 0 keeps later uploads from
  // replacing a texture bound above.
  glActiveTexture(GL_TEXTURE0);

  for (const Block& block : blocks) {
    const auto buffer = ValueOf<Ref<ComputeBuffer>>(Find(sources, block.id));
    if (!buffer) throw Error("the shader's buffer \"{}\" is not set", block.id.Name());
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, block.binding,
                     block.isCounter ? buffer->UploadCounter() : buffer->Upload());
  }
}

// Records the value at once, so a caller that gets true must go on to send it. The first value is
// new in any case, and so is one of another type than the last.
bool Program::IsNew(const Uniform& uniform, const auto& value) const {
  using Value = std::decay_t<decltype(value)>;
  if (uniform.sent) {
    const auto* sent = std::get_if<Value>(&*uniform.sent);
    if (sent && *sent == value) return false;
  }
  if (auto* sent = uniform.sent ? std::get_if<Value>(&*uniform.sent) : nullptr) {
    *sent = value;  // Which keeps a list's room.
  } else {
    uniform.sent = value;
  }
  ++uniformsSent;
  return true;
}

void Program::Assign(const Uniform& uniform, const Property* property) const {
  const int location = uniform.location;
  // Tested by the property rather than the uniform's type, since GL reports an array of vec4 as
  // GL_FLOAT_VEC4, just like a single one.
  if (const auto* list = std::get_if<std::vector<Vector4>>(property)) {
    if (!IsNew(uniform, *list)) return;
    return glUniform4fv(location, list->size(), reinterpret_cast<const float*>(list->data()));
  }
  if (IsSampler(uniform.type)) {
    const bool isCube = uniform.type == GL_SAMPLER_CUBE;
    return BindSampler(uniform.unit, ValueOf<Ref<Texture>>(property), isCube);
  }
  if (uniform.type == GL_IMAGE_2D) {
    // The image may be uploaded during the next call, which must not disturb the unit of the
    // sampler assigned before it.
    glActiveTexture(GL_TEXTURE0);
    return BindImage(uniform.unit, ValueOf<Ref<Texture>>(property));
  }
  if (uniform.type == GL_FLOAT_MAT4) {
    const auto matrix = ValueOf<Matrix>(property);
    if (IsNew(uniform, matrix)) glUniformMatrix4fv(location, 1, GL_FALSE, &matrix[0].x);
    return;
  }

  const auto vector = ValueOf<Vector4>(property);
  // The type is checked before IsNew, so that a value which cannot be sent is not recorded as
  // sent.
  switch (uniform.type) {
    case GL_FLOAT:
    case GL_FLOAT_VEC2:
    case GL_FLOAT_VEC3:
    case GL_FLOAT_VEC4:
    case GL_INT:
      break;
    default:
      throw Error("the uniform \"{}\" is of a type that cannot be set", uniform.id.Name());
  }
  if (!IsNew(uniform, vector)) return;
  switch (uniform.type) {
    case GL_FLOAT:
      return glUniform1f(location, vector.x);
    case GL_FLOAT_VEC2:
      return glUniform2fv(location, 1, &vector.x);
    case GL_FLOAT_VEC3:
      return glUniform3fv(location, 1, &vector.x);
    case GL_FLOAT_VEC4:
      return glUniform4fv(location, 1, &vector.x);
    default:
      return glUniform1i(location, ToInt(vector.x));
  }
}

}  // namespace engine::gl
