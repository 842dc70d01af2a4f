// The presentation of the main window: the newest display buffer uploaded as a texture and drawn
// over the client area with the filter and viewport of the view, then the buffers swapped. While
// the program is paused the picture shown when the pause began is held: it is drawn again on every
// redisplay, and no newer frame is taken until the pause ends. Window thread only, with the main
// window's GL context current.
#pragma once

#include "platform/core/layer_state.h"
#include "platform/window/display_buffer_ring.h"
#include "platform/window/presentation_layout.h"

namespace platform::window {

class Presenter {
 public:
  explicit Presenter(Size first_screen) : screen_size_(first_screen) {}

  // Once the GL context exists. Without textures of any size, mipmaps scale the screen instead.
  void start(bool use_mipmaps);
  // The display callback: the newest frame (the held one while paused), drawn into a client area
  // of client in variant.
  void display(Size client, DisplayVariant variant);
  // True when the picture on the window is not the newest it could show.
  bool behind() const;

  // The size of the frame shown, and once after it changed, true.
  Size screen_size() const { return screen_size_; }
  bool take_screen_size_change();

 private:
  void upload(const DisplayBuffer& frame);
  void set_filter(Filter filter) const;
  void draw(Size client, DisplayVariant variant);

  unsigned texture_ = 0;  // a GLuint
  Size texture_size_{};
  bool use_mipmaps_ = false;
  Size screen_size_;
  bool screen_size_changed_ = false;
  Scaling drawn_scaling_ = Scaling::kNone;
};

}  // namespace platform::window
