// The line editor. It keeps a saved copy of the screen as it was when the editor started and a
// work screen; a refused byte or a Backspace rebuilds the work screen from the saved one with the
// entry printed over it and then copies it onto the screen, so the screen always shows exactly the
// entry, wrapped and scrolled as a fresh print of it would be, and never shows the entry missing.
#include "platform/input/line_editor.h"

#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "platform/core/host.h"
#include "platform/core/key_codes.h"
#include "platform/core/layer_state.h"
#include "platform/core/runtime_errors.h"
#include "platform/core/screen.h"
#include "platform/core/verbs.h"
#include "platform/input/input_services.h"
#include "platform/text/text_grid.h"
#include "platform/text/text_services.h"

namespace platform {
namespace {

constexpr int64_t kPollPauseMs = 10;

// Line feed, vertical tab, form feed and the four cursor-movement codes do nothing here.
bool is_ignored_control(uint8_t byte) {
  return byte == 10 || byte == 11 || byte == 12 || (byte >= 28 && byte <= 31);
}

// The input cursor: every pixel of the text cursor's cell XOR the foreground colour. Drawing it
// twice leaves the cell as it was.
void toggle_input_cursor() {
  Screen& target = screen();
  const uint32_t colour = target.foreground & 15u;
  for_each_cell_pixel(target.text_cursor.row, target.text_cursor.column, [&](CellPixel p) {
    if (p.x < 0 || p.x >= target.width() || p.y < 0 || p.y >= target.height()) return;
    target.set_pixel(p.x, p.y, target.pixel(p.x, p.y) ^ colour);
  });
  target.mark_changed();
}

class LineEditor {
 public:
  LineEditor(float& destination, EntryRules rules) : destination_(destination), rules_(rules) {}

  EditorResult run() {
    destination_ = 0.0f;
    saved_ = copy_of_screen(screen(), kCriticalOutOfMemoryFirstCopy);
    work_ = copy_of_screen(*saved_, kCriticalOutOfMemorySecondCopy);
    start_cursor_ = screen().text_cursor;
    validate();
    for (;;) {
      const std::optional<uint8_t> key = wait_for_key();
      if (!key) return {EditorEnd::kStopRequested, entry_};
      toggle_input_cursor();
      cursor_drawn_ = false;
      if (*key == kEnter) {
        print_string(Text(), NewLine::kYes);
        return {EditorEnd::kEnter, entry_};
      }
      act_on(*key);
    }
  }

 private:
  // A full copy of a screen as it stands; when memory runs out, the critical box ends the run.
  static std::unique_ptr<Screen> copy_of_screen(const Screen& source,
                                                int32_t critical_error_when_out_of_memory) {
    try {
      auto copy = std::make_unique<Screen>(source.kind);
      copy->copy_from(source);
      return copy;
    } catch (const std::bad_alloc&) {
      raise_critical_error(critical_error_when_out_of_memory);
    }
  }

  void act_on(uint8_t key) {
    if (key == kBackspace) {
      if (entry_.empty()) return;
      entry_.pop_back();
      redraw();
    } else if (key == kTab) {
      // Blanks up to the next multiple of 8; each is then refused like a typed blank.
      pending_blanks_ = 8 - static_cast<int32_t>(entry_.size() % 8);
    } else if (!is_ignored_control(key) && entry_.size() < kMaxEntryBytes) {
      entry_.push_back(static_cast<char>(key));
      print_string(Text(1, static_cast<char>(key)), NewLine::kNo);
    }
    validate();
  }

  // Keeps the destination equal to the value of the entry; a byte that breaks the rules is taken
  // out again at once.
  void validate() {
    for (;;) {
      destination_ = 0.0f;
      const EntryCheck check = rules_(entry_);
      if (check.valid) {
        destination_ = check.value;
        return;
      }
      if (entry_.empty()) return;
      entry_.pop_back();
      redraw();
    }
  }

  // The screen as it was at the start with the entry printed over it from the start position,
  // built on the work screen and then copied onto the screen in one pass.
  void redraw() {
    Screen& shown = screen();
    work_->copy_from(*saved_);
    work_->foreground = shown.foreground;
    work_->text_cursor = start_cursor_;
    {
      const ScopedDrawingTarget on_work_screen(*work_);
      for (const char byte : entry_) print_string(Text(1, byte), NewLine::kNo);
    }
    shown.copy_from(*work_);
    shown.mark_changed();
  }

  // Shows the input cursor and waits for a one-byte key; nullopt when a stop is requested.
  std::optional<uint8_t> wait_for_key() {
    if (!cursor_drawn_) {
      toggle_input_cursor();
      cursor_drawn_ = true;
    }
    for (;;) {
      const Text key = pending_blanks_ > 0 ? take_pending_blank() : poll_key();
      if (stop_requested()) return std::nullopt;
      // Empty polls and extended keys (two bytes) are passed over.
      if (key.size() == 1) return static_cast<uint8_t>(key[0]);
    }
  }

  Text take_pending_blank() {
    --pending_blanks_;
    return Text(1, ' ');
  }

  static Text poll_key() {
    host().waiting_for_key();
    host().sleep_ms(kPollPauseMs);
    return take_key_text();
  }

  float& destination_;
  EntryRules rules_;
  std::string entry_;
  std::unique_ptr<Screen> saved_;
  std::unique_ptr<Screen> work_;
  TextCursor start_cursor_;
  int32_t pending_blanks_ = 0;
  bool cursor_drawn_ = false;
};

}  // namespace

EditorResult edit_line(float& destination, EntryRules rules) {
  return LineEditor(destination, rules).run();
}

void input_values(float& destination) {
  if (error_pending()) return;
  edit_line(destination, check_float_entry);
}

}  // namespace platform
