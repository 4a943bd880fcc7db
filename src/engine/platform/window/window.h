#pragma once

#include <memory>
#include <string>

#include "engine/base/values/math.h"
#include "engine/scene/system.h"

struct SDL_Window;

namespace engine {

class WindowInput;

struct WindowOptions {
  std::string title;
  Vector2Int size{1280, 720};  ///< In pixels.
  bool isFullscreen = false;
  /// Draws without a display, and with no more than OpenGL ES 3.1 promises.
  bool isOffscreen = false;
};

/// The window, with an OpenGL ES 3.1 context that is current for as long as it lives. Its
/// framebuffer has colour only. Provide it before the systems that hold GL objects, so that it goes
/// after them. A world without one cannot draw.
class Window : public System {
 public:
  /// Sets the `Screen`'s size. Throws `Error` when there is no display or no such context.
  explicit Window(const WindowOptions& options);
  ~Window() override;

  /// Hands what has happened to the `Input`, the `Screen` and the world. Call it between frames.
  void PollEvents();

  bool IsMinimised() const;

  /// Shows what has been drawn.
  void Present();

 private:
  void Open(const WindowOptions& options);
  void Close();
  void Handle(int windowEvent);
  void MeasureScreen();

  SDL_Window* window = nullptr;
  void* context = nullptr;
  std::unique_ptr<WindowInput> input;
  bool hasLostFocus = false;
};

/// Tells the player of a failure in a box of the desktop's, and returns once it is closed. Does
/// nothing where no one would see it: without a display, or with SDL's offscreen or dummy video.
void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine
