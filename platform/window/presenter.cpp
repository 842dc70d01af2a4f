// Texture upload (BGRA, row 0 the top row of the screen), one textured quad, and the swap.
#include "platform/window/presenter.h"

#include <GL/glew.h>
// glew.h before the other GL headers.
#include <GL/freeglut.h>
#include <GL/glu.h>

#include "platform/window/main_loop_cycle.h"
#include "platform/window/window_thread_check.h"

namespace platform::window {

void Presenter::start(bool use_mipmaps) {
  use_mipmaps_ = use_mipmaps;
  glGenTextures(1, &texture_);
}

void Presenter::display(Size client, DisplayVariant variant) {
  ASSERT_WINDOW_THREAD();
  // While paused the window holds the picture it showed when the pause began: no newer frame is
  // taken, but every redisplay (an expose, a map, a resize, a full-screen step) draws the held
  // picture again in the current view, or the window would keep whatever covered it, or nothing.
  // Each drawing is swapped at once: under a window manager, frames drawn but not swapped while
  // the window went full screen left the first swap after the pause showing nothing.
  if (!pause_requested()) {
    if (const DisplayBuffer* frame = display_buffers().take_newest_ready()) upload(*frame);
  }
  draw(client, variant);
  glutSwapBuffers();
}

bool Presenter::behind() const {
  return (display_buffers().has_newer_ready() && !pause_requested()) ||
         drawn_scaling_ != layer_state.scaling.load(std::memory_order_relaxed);
}

bool Presenter::take_screen_size_change() {
  const bool changed = screen_size_changed_;
  screen_size_changed_ = false;
  return changed;
}

void Presenter::upload(const DisplayBuffer& frame) {
  const Size size{frame.width, frame.height};
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  if (use_mipmaps_) {
    gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA8, size.width, size.height, GL_BGRA,
                      GL_UNSIGNED_INT_8_8_8_8_REV, frame.pixels.data());
  } else if (size != texture_size_) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_BGRA,
                 GL_UNSIGNED_INT_8_8_8_8_REV, frame.pixels.data());
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.width, size.height, GL_BGRA,
                    GL_UNSIGNED_INT_8_8_8_8_REV, frame.pixels.data());
  }
  texture_size_ = size;
  if (size != screen_size_) {
    screen_size_ = size;
    screen_size_changed_ = true;
  }
}

void Presenter::set_filter(Filter filter) const {
  const GLint magnify = filter == Filter::kLinear ? GL_LINEAR : GL_NEAREST;
  GLint minify = magnify;
  if (use_mipmaps_ && filter == Filter::kLinear) minify = GL_LINEAR_MIPMAP_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
}

void Presenter::draw(Size client, DisplayVariant variant) {
  drawn_scaling_ = layer_state.scaling.load(std::memory_order_relaxed);
  glViewport(0, 0, client.width, client.height);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (texture_size_.width == 0) return;
  const Presentation presentation = presentation_for(client, screen_size_, variant, drawn_scaling_);
  glViewport(presentation.viewport.x, presentation.viewport.y, presentation.viewport.width,
             presentation.viewport.height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0.0, 1.0, 0.0, 1.0, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture_);
  set_filter(presentation.filter);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  // Row 0 of the texture is the top row of the screen.
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 1.0f);
  glVertex2f(0.0f, 0.0f);
  glTexCoord2f(1.0f, 1.0f);
  glVertex2f(1.0f, 0.0f);
  glTexCoord2f(1.0f, 0.0f);
  glVertex2f(1.0f, 1.0f);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f(0.0f, 1.0f);
  glEnd();
  glDisable(GL_TEXTURE_2D);
}

}  // namespace platform::window
