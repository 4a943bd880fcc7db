/*
 * Feeds made-up SDL events to an offscreen window and checks the pointers, keyboard axes, screen
 * size and quit request that result. Send queues the events, polls the window, runs one frame and
 * returns that frame's pointer events as lines such as "0 down".
 */
#include <SDL.h>

#include "engine/platform/window/input.h"
#include "engine/platform/window/screen.h"
#include "tests/support/platform.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class FocusCounter : public Component {
 public:
  int count = 0;

 private:
  void OnFocusGained() override { ++count; }
};

class WindowEvents : public tests::WorldTest {
 protected:
  // SDL has one queue for the whole process. The window member already exists here, so events left
  // by its creation go too, along with those of earlier tests.
  WindowEvents() { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

  // Finger positions are fractions of the window, while the mouse positions below are in window
  // pixels; both count y from the top.
  static SDL_Event Finger(Uint32 type, SDL_FingerID name) {
    return {.tfinger = {.type = type, .fingerId = name, .x = 0.25f, .y = 0.25f}};
  }
  static SDL_Event RightButton(Uint32 type) {
    return {.button = {.type = type, .button = SDL_BUTTON_RIGHT, .x = 400, .y = 200}};
  }
  static SDL_Event KeyDown(SDL_Scancode code) {
    return {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = code}}};
  }
  static SDL_Event OfWindow(Uint8 event) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = event}};
  }

  /// Runs a frame with these events, and tells what its pointers did.
  std::vector<std::string> Send(std::initializer_list<SDL_Event> events) {
    for (SDL_Event event : events) SDL_PushEvent(&event);
    window.PollEvents();
    Step();

    // Indexed by the phase's number, so the order must match the enum.
    constexpr const char* kPhases[] = {"down", "move", "up", "cancel"};
    std::vector<std::string> lines;
    for (const InputEvent& event : input.Events()) {
      if (const auto* pointer = std::get_if<PointerInput>(&event)) {
        lines.push_back(fmt::format("{} {}", pointer->id, kPhases[int(pointer->phase)]));
      }
    }
    return lines;
  }

  Window& window = tests::UseOffscreenWindow({400, 200});
  Input& input = GetInput();
};

TEST_F(WindowEvents, ComeInScreenUnitsAndFingersTakeTheLowestFreeId) {
  Send({Finger(SDL_FINGERDOWN, 70), Finger(SDL_FINGERDOWN, 50), RightButton(SDL_MOUSEBUTTONDOWN)});
  // The window is 400 by 200, so at 1080 units high it is 2160 wide.
  EXPECT_EQ(ScreenSize(), Vector2(2160, 1080));
  // Units count y from the bottom: 0.25 * 2160 = 540 and (1 - 0.25) * 1080 = 810. The mouse at
  // (400, 200) is in the lower right corner, hence (2160, 0).
  EXPECT_EQ(input.Pointers().at(1), Vector2(540, 810));
  EXPECT_EQ(input.Pointers().at(kRightMouseButton), Vector2(2160, 0));

  // Finger 70 had id 0 and finger 50 has id 1. Lifting 70 frees 0 for finger 90 within the same
  // frame, while 50 keeps its id.
  EXPECT_THAT(
      Send({Finger(SDL_FINGERUP, 70), Finger(SDL_FINGERDOWN, 90), Finger(SDL_FINGERMOTION, 50)}),
      ElementsAre("0 up", "0 down", "1 move"));
  EXPECT_THAT(Send({}), ElementsAre());
}

TEST_F(WindowEvents, LosingFocusLetsGoOfEverything) {
  const Ref<FocusCounter> focus = Node::Create("Listener")->Add<FocusCounter>();
  Send({OfWindow(SDL_WINDOWEVENT_FOCUS_GAINED), KeyDown(SDL_SCANCODE_W), KeyDown(SDL_SCANCODE_LEFT),
        RightButton(SDL_MOUSEBUTTONDOWN)});
  EXPECT_EQ(input.KeyboardAxes(), Vector2(-1, 1));

  // Held pointers end with a cancel rather than an up, even a finger that came down in this very
  // frame.
  EXPECT_THAT(Send({Finger(SDL_FINGERDOWN, 7), OfWindow(SDL_WINDOWEVENT_FOCUS_LOST)}),
              ElementsAre("0 down", "-2 cancel", "0 cancel"));
  EXPECT_EQ(input.KeyboardAxes(), Vector2());

  // The releases arrive after the cancels, so they belong to no held pointer and must report
  // nothing.
  EXPECT_THAT(Send({OfWindow(SDL_WINDOWEVENT_FOCUS_GAINED), RightButton(SDL_MOUSEBUTTONUP),
                    Finger(SDL_FINGERUP, 7)}),
              ElementsAre());
  // The first gain followed no loss and isn't counted.
  EXPECT_EQ(focus->count, 1) << "only focus that was lost is regained";
}

TEST_F(WindowEvents, ResizingWidensTheScreenAndClosingQuits) {
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 600, 200);
  Send({{.type = SDL_QUIT}});
  // 600 by 200 is 3:1, and 3 * 1080 = 3240.
  EXPECT_EQ(ScreenSize(), Vector2(3240, 1080));
  EXPECT_TRUE(world.IsQuitRequested());
}

}  // namespace
}  // namespace engine
