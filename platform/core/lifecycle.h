// The lifecycle of a run, as one value: what the program thread does, how far the end of the
// process has come, whether a pause is requested and whether the timer-event thread has ended.
// The layer keeps it in one atomic word (LayerState::lifecycle); the verbs move it with next(),
// and each thread asks the pure functions below what the value means for it. Nothing here touches
// the word, so every rule is a plain function of a value.
//
// The two axes and the bits are independent of each other:
// - the program thread runs its statements (running), waits in an error report (reporting), or
//   has parked for good (parked). No thread's decision reads "reporting": it is kept so that the
//   value says where the program thread is, to a debugger and to the rules' tables (a pause
//   pressed during a report outlives it);
// - the end of the process: none asked; a close asked (closing: the end of the run, No in a
//   report, Ctrl+Break, the window's close button or the main window destroyed from outside), which
//   the main-loop thread answers with the stop; the stop requested (stopping: the program thread
//   parks at its next chance, the timer-event thread ends, a box the program waits in is closed);
//   the end of the process requested (exit code 0), which the host thread carries out;
// - the pause bit: set by the Pause key and cleared by the next key press. It is a bit beside the
//   program's state rather than a state of its own because it outlives a report: Pause pressed
//   while the report is open holds the run at the first boundary after Yes. "Paused" is running
//   with the bit set, at a statement boundary or between the slices of a timed wait.
#pragma once

#include <cstdint>

namespace platform {

enum class ProgramState : uint8_t { kRunning, kReporting, kParked };
enum class EndStage : uint8_t { kNone, kClosing, kStopping, kProcessEndRequested };

struct Lifecycle {
  ProgramState program = ProgramState::kRunning;
  EndStage end = EndStage::kNone;
  bool pause_requested = false;
  bool timer_ended = false;

  friend bool operator==(const Lifecycle&, const Lifecycle&) = default;
};

// The word that holds a Lifecycle: the program's state in bits 0-1, the end stage in bits 2-3,
// the pause bit 4 and the timer bit 5.
constexpr uint32_t pack(Lifecycle state) {
  return static_cast<uint32_t>(state.program) | static_cast<uint32_t>(state.end) << 2 |
         uint32_t{state.pause_requested} << 4 | uint32_t{state.timer_ended} << 5;
}
constexpr Lifecycle unpack(uint32_t word) {
  return Lifecycle{static_cast<ProgramState>(word & 3u), static_cast<EndStage>(word >> 2 & 3u),
                   (word >> 4 & 1u) != 0, (word >> 5 & 1u) != 0};
}

enum class LifecycleEvent : uint8_t {
  kPausePressed,   // the Pause key
  kKeyPressed,     // any other key: it ends a pause
  kReportOpened,   // the program thread waits in an error report
  kReportYes,      // ... and Yes lets it go on
  kClose,          // the end of the run, No, Ctrl+Break, the close button, an outside destroy
  kStop,           // the main-loop thread answers the close (tests and hosts may stop at once)
  kProgramParked,  // the program thread parked for good
  kTimerEnded,     // the timer-event thread ended
  kProcessEnd,     // the end of the process with exit code 0 (all parked, or a critical box's OK)
};

// The state after event. The end stage only moves forward: a close after the stop, or a stop
// after the end, changes nothing; a parked program thread stays parked.
constexpr Lifecycle next(Lifecycle state, LifecycleEvent event) {
  const auto reach = [&state](EndStage stage) {
    if (state.end < stage) state.end = stage;
  };
  switch (event) {
    case LifecycleEvent::kPausePressed:
      state.pause_requested = true;
      break;
    case LifecycleEvent::kKeyPressed:
      state.pause_requested = false;
      break;
    case LifecycleEvent::kReportOpened:
      if (state.program == ProgramState::kRunning) state.program = ProgramState::kReporting;
      break;
    case LifecycleEvent::kReportYes:
      if (state.program == ProgramState::kReporting) state.program = ProgramState::kRunning;
      break;
    case LifecycleEvent::kClose:
      reach(EndStage::kClosing);
      break;
    case LifecycleEvent::kStop:
      reach(EndStage::kStopping);
      break;
    case LifecycleEvent::kProgramParked:
      state.program = ProgramState::kParked;
      break;
    case LifecycleEvent::kTimerEnded:
      state.timer_ended = true;
      break;
    case LifecycleEvent::kProcessEnd:
      reach(EndStage::kProcessEndRequested);
      break;
  }
  return state;
}

// The named questions the threads ask of a state.
constexpr bool close_requested(Lifecycle state) {
  return state.end == EndStage::kClosing;
}
constexpr bool stop_requested(Lifecycle state) {
  return state.end >= EndStage::kStopping;
}
constexpr bool process_end_requested(Lifecycle state) {
  return state.end == EndStage::kProcessEndRequested;
}

// What the program thread does at a statement boundary (and between the slices of a timed wait)
// once event_pending told it to look: a stop wins over a pause.
enum class BoundaryAction : uint8_t { kGoOn, kHold, kPark };
constexpr BoundaryAction boundary_action(Lifecycle state) {
  if (stop_requested(state)) return BoundaryAction::kPark;
  if (state.pause_requested) return BoundaryAction::kHold;
  return BoundaryAction::kGoOn;
}

// What the main-loop thread does about the end: answer a close with the stop, and once the
// program thread has parked and the timer-event thread has ended, ask for the end of the process.
// Once that is asked (process_end_requested) nothing is left to do, and the main-loop thread ends.
enum class EndDuty : uint8_t { kNothing, kSendStop, kEndProcess };
constexpr EndDuty end_duty(Lifecycle state) {
  switch (state.end) {
    case EndStage::kNone:
      return EndDuty::kNothing;
    case EndStage::kClosing:
      return EndDuty::kSendStop;
    case EndStage::kStopping:
      return state.program == ProgramState::kParked && state.timer_ended ? EndDuty::kEndProcess
                                                                         : EndDuty::kNothing;
    case EndStage::kProcessEndRequested:
      return EndDuty::kNothing;
  }
  return EndDuty::kNothing;
}

// Whether the window thread closes the boxes the program may wait in: once the stop is decided,
// the end is certain whatever the answer, so a box would only hold it up.
constexpr bool boxes_give_way(Lifecycle state) {
  return stop_requested(state);
}

}  // namespace platform
