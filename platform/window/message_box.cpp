// Message boxes drawn with GL and freeglut's bitmap font: the text lines on a light face, the
// buttons below them, the focused one with a double border and a dotted focus mark.
#include "platform/window/message_box.h"

#include <GL/freeglut.h>
#include <GL/glx.h>

#include <algorithm>

#include "platform/window/focus.h"
#include "platform/window/main_window.h"
#include "platform/window/message_box_keys.h"
#include "platform/window/message_box_x11.h"
#include "platform/window/restore_main_window.h"
#include "platform/window/window_creation.h"
#include "platform/window/window_thread_check.h"

namespace platform::window {
namespace {

using Button = MessageBoxes::Button;

void* const kFont = GLUT_BITMAP_HELVETICA_12;
constexpr int kPadding = 20;
constexpr int kLineHeight = 18;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 26;
constexpr int kButtonGap = 12;
constexpr int kMinimumWidth = 280;

int text_width(const std::string& text) {
  return glutBitmapLength(kFont, reinterpret_cast<const unsigned char*>(text.c_str()));
}

void fill_rectangle(int x, int y, int width, int height) {
  glRecti(x, y, x + width, y + height);
}

void outline_rectangle(int x, int y, int width, int height) {
  glBegin(GL_LINE_LOOP);
  glVertex2f(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
  glVertex2f(static_cast<float>(x + width) - 0.5f, static_cast<float>(y) + 0.5f);
  glVertex2f(static_cast<float>(x + width) - 0.5f, static_cast<float>(y + height) - 0.5f);
  glVertex2f(static_cast<float>(x) + 0.5f, static_cast<float>(y + height) - 0.5f);
  glEnd();
}

void draw_text(int x, int baseline, const std::string& text) {
  glRasterPos2i(x, baseline);
  for (const char c : text) glutBitmapCharacter(kFont, static_cast<unsigned char>(c));
}

void draw_button(const Button& button, bool focused) {
  glColor3f(0.88f, 0.88f, 0.88f);
  fill_rectangle(button.x, button.y, kButtonWidth, kButtonHeight);
  glColor3f(0.2f, 0.2f, 0.2f);
  outline_rectangle(button.x, button.y, kButtonWidth, kButtonHeight);
  if (focused) {
    outline_rectangle(button.x + 2, button.y + 2, kButtonWidth - 4, kButtonHeight - 4);
    glLineStipple(1, 0xAAAA);
    glEnable(GL_LINE_STIPPLE);
    outline_rectangle(button.x + 5, button.y + 5, kButtonWidth - 10, kButtonHeight - 10);
    glDisable(GL_LINE_STIPPLE);
  }
  glColor3f(0.0f, 0.0f, 0.0f);
  draw_text(button.x + (kButtonWidth - text_width(button.label)) / 2, button.y + 17, button.label);
}

// The lines of a box's text.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

// freeglut's callbacks reach the boxes through the window that owns them.
void on_box_display() {
  main_window().message_boxes.on_display();
}

void on_box_mouse(int button, int state, int x, int y) {
  main_window().message_boxes.on_mouse(button, state, x, y);
}

}  // namespace

bool MessageBoxes::Button::contains(int px, int py) const {
  return px >= x && px < x + kButtonWidth && py >= y && py < y + kButtonHeight;
}

std::optional<size_t> MessageBoxes::current_box() const {
  const int window = glutGetWindow();
  for (size_t i = 0; i < boxes_.size(); ++i) {
    if (boxes_[i].glut_window == window) return i;
  }
  return std::nullopt;
}

std::optional<size_t> MessageBoxes::box_of(Window window) const {
  for (size_t i = 0; i < boxes_.size(); ++i) {
    if (boxes_[i].window == window) return i;
  }
  return std::nullopt;
}

void MessageBoxes::answer(size_t index, bool yes) {
  // Destroying the box leaves no current window; every later GLUT call needs one.
  const RestoreMainWindow restore(main_->glut_window);
  OpenBox box = std::move(boxes_[index]);
  boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(index));
  if (boxes_.empty()) key_listener_->release_keys();
  glutDestroyWindow(box.glut_window);
  // The keyboard goes back to the main window, also when a window manager had no time to take
  // the box (answered by keys typed as it opened) and so has no reason to move the focus.
  give_focus(main_->display, main_->window);
  box.on_answer(yes);
}

void MessageBoxes::on_display() {
  ASSERT_WINDOW_THREAD();
  const auto index = current_box();
  if (!index) return;
  OpenBox& box = boxes_[*index];
  glViewport(0, 0, box.width, box.height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, box.width, box.height, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glClearColor(0.94f, 0.94f, 0.94f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glColor3f(0.0f, 0.0f, 0.0f);
  for (size_t i = 0; i < box.lines.size(); ++i) {
    draw_text(kPadding, kPadding + static_cast<int>(i + 1) * kLineHeight - 5, box.lines[i]);
  }
  for (size_t i = 0; i < box.button_row.size(); ++i) {
    draw_button(box.button_row[i], i == box.keys.focused());
  }
  glutSwapBuffers();
  // The box is viewable by now. A window manager may have taken it before its states were set,
  // so they are asked for again; and it takes the keyboard at once rather than wait for one.
  if (!box.shown) {
    box.shown = true;
    keep_above(main_->display, box.window, main_->window_manager);
  }
  if (!box.focused) box.focused = give_focus(main_->display, box.window);
}

void MessageBoxes::press_key(size_t index, KeyPair key) {
  const MessageBoxKeys::Outcome outcome = boxes_[index].keys.press(key);
  if (outcome.answer) {
    answer(index, *outcome.answer);
  } else if (outcome.focus_moved) {
    glutPostWindowRedisplay(boxes_[index].glut_window);
  }
}

void MessageBoxes::on_mouse(int button, int state, int x, int y) {
  if (button != GLUT_LEFT_BUTTON || state != GLUT_UP) return;
  const auto index = current_box();
  if (!index) return;
  for (const Button& candidate : boxes_[*index].button_row) {
    if (candidate.contains(x, y)) {
      answer(*index, candidate.answer);
      return;
    }
  }
}

void MessageBoxes::open(const DialogRequest& request, std::function<void(bool)> on_answer) {
  ASSERT_WINDOW_THREAD();
  // Creating the box makes it the current window.
  const RestoreMainWindow restore(main_->glut_window);
  OpenBox box;
  box.buttons = request.buttons;
  box.keys = MessageBoxKeys(request.buttons);
  box.lines = split_lines(request.text);
  box.on_answer = std::move(on_answer);
  if (request.buttons == DialogButtons::kYesNo) {
    box.button_row = {Button{"Yes", true}, Button{"No", false}};
  } else {
    box.button_row = {Button{"OK", true}};
  }
  int widest = 0;
  for (const std::string& line : box.lines) widest = std::max(widest, text_width(line));
  const int button_count = static_cast<int>(box.button_row.size());
  const int row_width = button_count * kButtonWidth + (button_count - 1) * kButtonGap;
  box.width = std::max({kMinimumWidth, widest + 2 * kPadding, row_width + 2 * kPadding});
  const int text_height = static_cast<int>(box.lines.size()) * kLineHeight;
  box.height = kPadding + text_height + kPadding + kButtonHeight + kPadding;
  int x = (box.width - row_width) / 2;
  for (Button& button : box.button_row) {
    button.x = x;
    button.y = kPadding + text_height + kPadding;
    x += kButtonWidth + kButtonGap;
  }
  // Centred over the main window.
  glutSetWindow(main_->glut_window);
  const int left = glutGet(GLUT_WINDOW_X) + (glutGet(GLUT_WINDOW_WIDTH) - box.width) / 2;
  const int top = glutGet(GLUT_WINDOW_Y) + (glutGet(GLUT_WINDOW_HEIGHT) - box.height) / 2;
  glutInitWindowPosition(std::max(0, left), std::max(0, top));
  glutInitWindowSize(box.width, box.height);
  key_listener_->hold_keys();
  {
    const WindowCreation creation;
    box.glut_window = glutCreateWindow(request.caption.c_str());
  }
  box.window = glXGetCurrentDrawable();
  glutDisplayFunc(on_box_display);
  glutMouseFunc(on_box_mouse);
  mark_as_dialog(main_->display, box.window, main_->window);
  set_above_and_modal(main_->display, box.window);
  // Its keys come in the one ordered stream of the main window's keys.
  key_listener_->follow_box(box.window);
  boxes_.push_back(std::move(box));
}

void MessageBoxes::open_requested() {
  ASSERT_WINDOW_THREAD();
  if (auto request = dialog_slot().take_request()) {
    open(*request, [](bool yes) { dialog_slot().answer(yes); });
  }
}

void MessageBoxes::keep_above_main_window() {
  ASSERT_WINDOW_THREAD();
  for (const OpenBox& box : boxes_) keep_above(main_->display, box.window, main_->window_manager);
}

bool MessageBoxes::take_key(KeyPair key) {
  ASSERT_WINDOW_THREAD();
  if (boxes_.empty()) return false;
  press_key(boxes_.size() - 1, key);
  return true;
}

void MessageBoxes::take_way_out(size_t index) {
  answer(index, boxes_[index].buttons == DialogButtons::kOk);
}

void MessageBoxes::end_for_stop() {
  ASSERT_WINDOW_THREAD();
  if (dialog_slot().take_request()) dialog_slot().answer(false);
  while (!boxes_.empty()) take_way_out(boxes_.size() - 1);
}

void MessageBoxes::lost(Window window) {
  ASSERT_WINDOW_THREAD();
  if (const auto index = box_of(window)) take_way_out(*index);
}

void MessageBoxes::close_button(Window window) {
  ASSERT_WINDOW_THREAD();
  const auto index = box_of(window);
  // A Yes/No box has no answer for the close button; it stays open.
  if (index && boxes_[*index].buttons == DialogButtons::kOk) answer(*index, true);
}

}  // namespace platform::window
