// The hand-off through which the program thread asks the window thread for a message box and waits
// for the answer. Only the window thread may open windows, so the program thread posts its request
// here, wakes the window thread and blocks; the window thread takes it, shows the box (the main
// window goes on being shown meanwhile) and answers.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace platform::window {

enum class DialogButtons { kYesNo, kOk };

struct DialogRequest {
  DialogButtons buttons = DialogButtons::kOk;
  std::string caption;
  std::string text;  // lines separated by '\n'
};

class DialogSlot {
 public:
  // Program thread: posts the request and waits; true for Yes (or OK).
  bool ask(DialogRequest request);

  // Window thread: the posted request, once; nullopt when none waits.
  std::optional<DialogRequest> take_request();
  // Window thread: answers the request taken.
  void answer(bool yes);
  // Window thread, once the window is gone: answers a request posted or shown with No; true when
  // there was one.
  bool answer_no_to_any();

 private:
  enum State : int32_t { kIdle, kPosted, kShowing, kAnswered };
  // The request and the answer belong to whichever side the state gives them to.
  std::atomic<int32_t> state_{kIdle};
  DialogRequest request_;
  bool answer_ = false;
};

// The one slot of the process.
DialogSlot& dialog_slot();

}  // namespace platform::window
