/*
 * Opens an SDL window with an OpenGL ES context and feeds what happens to it to the rest of the
 * engine. The constructor starts SDL's video, opens window and context, and only then makes the
 * `WindowInput` and measures the `Screen`, since both need the window. After that, `PollEvents`
 * drains SDL's queue and sends each event to the world, to `Handle` or to the `WindowInput`. SDL's
 * video is counted by its users, so the error box can start and end it beside an open window.
 */
#include "engine/platform/window/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include "engine/base/log.h"
#include "engine/platform/window/screen.h"
#include "engine/platform/window/window_input.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// A software renderer allocates and frees large buffers in every frame. Handing those back to the
/// system each time more than doubles the frame time.
void KeepFreedMemory() {
  // Freed memory at the top of the heap goes back to the system only beyond 1 GiB. Blocks under 32
  // MiB come from the heap, not from mappings of their own, which would be returned at each free.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

/// The GL driver holds a little memory in its globals, which reads as a leak once it is unloaded.
void KeepLibrariesLoaded() {
  std::vector<std::string> libraries;
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
        return 0;
      },
      &libraries);
  for (const std::string& name : libraries) {
    // RTLD_NOLOAD finds only what is loaded already, and RTLD_NODELETE then pins it until the
    // program ends, so the handle need not be kept.
    dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

void StartVideo(bool isOffscreen) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Otherwise SDL would also report a finger as the left mouse button, and each touch would arrive
  // as two pointers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (isOffscreen) {
    // The override priority lets the option win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    setenv("MESA_GLES_VERSION_OVERRIDE", "3.1", /*replace=*/false);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("no display: {}", SDL_GetError());
}

/// Without a display, SDL goes over to drawing off screen and says nothing.
void WarnIfUnseen() {
  // A driver set by hint or environment was chosen on purpose, so only an unasked fallback is
  // worth a warning.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
      SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0) {
    LogWarning("There is no display, so the game runs unseen");
  }
}

}  // namespace

void ShowErrorBox(const std::string& title, const std::string& text) {
  // The video driver picks the kind of box that suits the desktop.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool isSeen =
      driver && SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0;
  if (isSeen &&
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0) {
    LogWarning("The error cannot be shown on the desktop: {}", SDL_GetError());
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // SDL shuts down entirely only when no subsystem is left in use.
  if (!SDL_WasInit(0)) SDL_Quit();
}

Window::Window(const WindowOptions& options) {
  KeepFreedMemory();
  StartVideo(options.isOffscreen);
  Open(options);
  if (!context) {
    // The reason is read before `Close`, whose SDL calls may replace it. `Close` has to be called
    // here, because the destructor does not run for a constructor that throws.
    const std::string reason = SDL_GetError();
    Close();
    throw Error("no window with OpenGL ES 3.1: {}", reason);
  }
  WarnIfUnseen();
  KeepLibrariesLoaded();
  SDL_GL_SetSwapInterval(0);  // The frame cap sets the pace.
  input = std::make_unique<WindowInput>(window);
  MeasureScreen();
}

Window::~Window() { Close(); }

void Window::Open(const WindowOptions& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.isFullscreen && !options.isOffscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            options.size.x, options.size.y, flags);
  if (window) context = SDL_GL_CreateContext(window);
}

void Window::Close() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (!SDL_WasInit(0)) SDL_Quit();
}

void Window::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      World::Current().RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
      Handle(event.window.event);
    } else {
      input->Translate(event);
    }
  }
}

void Window::Handle(int windowEvent) {
  switch (windowEvent) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      MeasureScreen();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      hasLostFocus = true;
      // The release of a key or button may go to another window from now on, and would leave it
      // held here.
      input->ReleaseAll();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // The focus gained when the window first opens is not passed on, as no loss came before it.
      if (std::exchange(hasLostFocus, false)) World::Current().GainFocus();
      break;
  }
}

void Window::MeasureScreen() {
  Vector2Int size;
  // The drawable size is in pixels, which on a high-density display are more than the window's own
  // units.
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  GetSystem<Screen>().SetPixelSize(size);
}

bool Window::IsMinimised() const { return SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED; }

void Window::Present() { SDL_GL_SwapWindow(window); }

}  // namespace engine
