/*
 * Runs small compute kernels on the GPU and checks the buffers, textures and indirect draws they
 * feed. One source holds both kernels, and the fixture compiles it behind the shared
 * _compute.glsl. Results come back in two ways: ReadNow returns them at once, while a ReadBack of
 * a buffer is read after Finish and a Step.
 */
#include "engine/platform/files.h"
#include "engine/render/compute/compute_buffer.h"
#include "engine/render/compute/compute_shader.h"
#include "engine/render/compute/indirect_draw.h"
#include "engine/render/materials/texture.h"
#include "engine/render/pipeline/painter.h"
#include "tests/support/render_test.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;

// Scatter appends one spot for each work group, at x = 3 * group - 6, so five groups give -6, -3,
// 0, 3 and 6. A Spot is three floats and an int, the 16 bytes that the tests pass as the record
// size. Paint writes height[x] * scale * y to each texel.
constexpr const char* kKernels = R"(
#pragma kernel Scatter
#pragma kernel Paint
layout(local_size_x = 1) in;

#ifdef KERNEL_Scatter
struct Spot { float x, y, z; int isGreen; };
APPEND_BUFFER(_Instances, _InstancesCounter, Spot)
void Scatter() { append(Spot(3.0 * float(gl_WorkGroupID.x) - 6.0, 0.0, 3.0, 1)); }
#else
layout(r32f, binding = 0) writeonly uniform image2D _Texture;
BUFFER(2, _Heights, float, heights);
uniform int _Scale;
void Paint() {
  ivec2 texel = ivec2(gl_WorkGroupID.xy);
  imageStore(_Texture, texel, vec4(heights[texel.x] * float(_Scale * texel.y)));
}
#endif
)";

// Green shows that a record's flag arrived as 1; a record of zeros would be drawn red at the
// origin.
constexpr const char* kSpotShader = R"(
#ifdef VERTEX
layout(location = 0) in vec3 vertexPosition;
layout(location = 4) in vec3 spotPosition;
layout(location = 5) in int spotIsGreen;
uniform mat4 _WorldToClip;
out vec4 color;
void main() {
  color = spotIsGreen == 1 ? vec4(0, 1, 0, 1) : vec4(1, 0, 0, 1);
  gl_Position = _WorldToClip * vec4(vertexPosition + spotPosition, 1.0);
}
#else
in vec4 color;
out vec4 outColor;
void main() { outColor = color; }
#endif
)";

class Compute : public RenderTest {
 protected:
  ComputeShader shader{ReadFile(SHADER_FOLDER "/_compute.glsl") + kKernels};
};

TEST_F(Compute, AnAppendPastTheCapacityIsCountedButNeitherStoredNorDrawn) {
  ComputeBuffer spots(3, 16);
  // Five words for an indexed draw: 6 indices, then the instance count, the first index, the base
  // vertex and one more.
  ComputeBuffer arguments(std::vector{6, 0, 0, 0, 0});
  Shader spotShader(kSpotShader);
  Material material(&spotShader);
  material.SetBuffer("_Instances", &spots);
  Kernel scatter = shader.FindKernel("Scatter");
  scatter.SetBuffer("_Instances", &spots);
  Renderer().onDraw.Add(&spots, [&] {
    // This runs in every Draw, so without the reset the second frame would append after the first
    // one's five.
    spots.ResetCounter();
    scatter.Dispatch(5);
    // Byte 4 is the second word, the instance count. It becomes 5 although the buffer has room for
    // 3.
    spots.CopyCounterTo(arguments, 4);
    Renderer().DrawIndirect({square, &material, &arguments, Bounds::Around({}, Vector3(20))});
  });
  Draw();
  Draw();

  int shown = 0;
  // The kernel's groups run in no fixed order, so the test counts the spots and doesn't ask which
  // three were kept.
  for (const float x : {-6, -3, 0, 3, 6}) shown += At({x, 0, 3}).y > 0.9f;
  EXPECT_EQ(shown, 3);
  EXPECT_THAT(At({}), Shows(kBlack)) << "where a record of zeros would be";

  const auto count = arguments.ReadBack(4, 1);
  // The words are on their way; the result is there only after the GPU has finished and a frame
  // has passed.
  EXPECT_FALSE(count.IsDone());
  Renderer().Finish();
  Step();
  EXPECT_THAT(count.Result(), ElementsAre(5));
}

TEST_F(Compute, ArgumentsReadAtOnceHoldWhatKernelsWroteAndAreCutToTheRoom) {
  ComputeBuffer spots(3, 16);
  ComputeBuffer arguments(std::vector{6, 0, 2, 0, 0});
  Kernel scatter = shader.FindKernel("Scatter");
  scatter.SetBuffer("_Instances", &spots);
  spots.ResetCounter();
  scatter.Dispatch(5);
  spots.CopyCounterTo(arguments, 4);
  const ComputeBuffer::Words words = arguments.ReadNow(0, 5);
  EXPECT_THAT(words, ElementsAre(6, 5, 2, 0, 0));

  // The count of 5 is cut to the 3 records that the buffer holds, and the other words stay as they
  // are.
  const std::optional<IndirectArguments> clamped = ClampArguments(words, spots.Count());
  ASSERT_TRUE(clamped);
  EXPECT_EQ(clamped->indexCount, 6);
  EXPECT_EQ(clamped->instanceCount, 3);
  EXPECT_EQ(clamped->firstIndex, 2);
  // A negative count becomes 0, while the two cases below are rejected outright.
  EXPECT_EQ(ClampArguments(std::vector{6, -4, 0, 0, 0}, 3)->instanceCount, 0);
  EXPECT_FALSE(ClampArguments(std::vector{6, 1, 0, 8, 0}, 3)) << "a base vertex";
  EXPECT_FALSE(ClampArguments(std::vector{6, 1}, 3)) << "too few words";
}

TEST_F(Compute, AReadBackOutlivesItsBuffer) {
  // The buffer is a temporary and is destroyed at the end of this statement, before the words have
  // arrived. Byte 4 skips the 7.
  const auto words = ComputeBuffer(std::vector{7, 8, 9}).ReadBack(4, 2);
  Renderer().Finish();
  Step();
  EXPECT_THAT(words.Result(), ElementsAre(8, 9));
}

TEST_F(Compute, KernelsReadBuffersAndWriteTextures) {
  Texture texture(TextureSettings{.size = {2, 2}, .format = TextureFormat::Float32});
  ComputeBuffer heights(std::vector{0.5f, 100.25f});
  Kernel paint = shader.FindKernel("Paint");
  paint.SetTexture("_Texture", &texture);
  paint.SetInt("_Scale", 2);
  // _Heights has not been set yet, and Dispatch must say so rather than run without it.
  EXPECT_THROW(paint.Dispatch(2, 2), Error) << "a buffer is missing";

  paint.SetBuffer("_Heights", &heights);
  paint.Dispatch(2, 2);
  texture.ReadBack();
  EXPECT_EQ(texture.TexelAt(1, 0).r, 0);
  // 100.25 * (2 * 1) = 200.5, a value above 1 that only a float format keeps; in row 0 the factor
  // y makes it 0.
  EXPECT_EQ(texture.TexelAt(1, 1).r, 200.5f);
  EXPECT_THROW(shader.FindKernel("Missing"), Error);
}

}  // namespace
}  // namespace tests
