// The lifecycle as values: each event moves a state to the one after it, and each state tells the
// program thread at a boundary, the main-loop thread and the window thread what to do. The rows
// name the rule they hold; a stop while a report is open, which once waited for the answer, is
// among them.
#include "platform/core/lifecycle.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform {
// Failures print the state as words.
void PrintTo(const Lifecycle& s, std::ostream* out) {
  static const char* const kPrograms[] = {"running", "reporting", "parked"};
  static const char* const kEnds[] = {"none", "closing", "stopping", "ended"};
  *out << kPrograms[static_cast<int>(s.program)] << '/' << kEnds[static_cast<int>(s.end)]
       << (s.pause_requested ? "/paused" : "") << (s.timer_ended ? "/timer ended" : "");
}
}  // namespace platform

namespace {

using platform::BoundaryAction;
using platform::EndDuty;
using platform::EndStage;
using platform::Lifecycle;
using platform::LifecycleEvent;
using platform::ProgramState;

constexpr ProgramState kRunning = ProgramState::kRunning;
constexpr ProgramState kReporting = ProgramState::kReporting;
constexpr ProgramState kParked = ProgramState::kParked;
constexpr bool kPaused = true;
constexpr bool kTimerEnded = true;

constexpr Lifecycle state(ProgramState program, EndStage end = EndStage::kNone,
                          bool pause_requested = false, bool timer_ended = false) {
  return Lifecycle{program, end, pause_requested, timer_ended};
}

TEST(Lifecycle, Transitions) {
  struct Case {
    int line;
    Lifecycle before;
    LifecycleEvent event;
    Lifecycle after;
  } const cases[] = {
      // clang-format off
      {__LINE__, state(kRunning), LifecycleEvent::kPausePressed, state(kRunning, EndStage::kNone, kPaused)},
      {__LINE__, state(kRunning, EndStage::kNone, kPaused), LifecycleEvent::kKeyPressed, state(kRunning)},
      // Pause pressed while a report is open holds the run after Yes.
      {__LINE__, state(kReporting), LifecycleEvent::kPausePressed, state(kReporting, EndStage::kNone, kPaused)},
      {__LINE__, state(kReporting, EndStage::kNone, kPaused), LifecycleEvent::kReportYes, state(kRunning, EndStage::kNone, kPaused)},
      {__LINE__, state(kRunning), LifecycleEvent::kReportOpened, state(kReporting)},
      {__LINE__, state(kParked), LifecycleEvent::kReportYes, state(kParked)},  // parked stays parked
      // The end of the run, No, Ctrl+Break and the close button: a close, answered by the stop.
      {__LINE__, state(kRunning), LifecycleEvent::kClose, state(kRunning, EndStage::kClosing)},
      {__LINE__, state(kRunning, EndStage::kClosing), LifecycleEvent::kProgramParked, state(kParked, EndStage::kClosing)},
      {__LINE__, state(kParked, EndStage::kClosing), LifecycleEvent::kStop, state(kParked, EndStage::kStopping)},
      {__LINE__, state(kRunning, EndStage::kNone, kPaused), LifecycleEvent::kStop, state(kRunning, EndStage::kStopping, kPaused)},
      // A stop while a report is open; the box then gives way, No closes (nothing more) and parks.
      {__LINE__, state(kReporting, EndStage::kClosing), LifecycleEvent::kStop, state(kReporting, EndStage::kStopping)},
      {__LINE__, state(kReporting, EndStage::kStopping), LifecycleEvent::kClose, state(kReporting, EndStage::kStopping)},
      {__LINE__, state(kReporting, EndStage::kStopping), LifecycleEvent::kProgramParked, state(kParked, EndStage::kStopping)},
      // The end only moves forward.
      {__LINE__, state(kParked, EndStage::kEnded), LifecycleEvent::kStop, state(kParked, EndStage::kEnded)},
      {__LINE__, state(kParked, EndStage::kStopping, false, kTimerEnded), LifecycleEvent::kProcessEnd, state(kParked, EndStage::kEnded, false, kTimerEnded)},
      {__LINE__, state(kRunning, EndStage::kStopping), LifecycleEvent::kTimerEnded, state(kRunning, EndStage::kStopping, false, kTimerEnded)},
      // A critical error's OK ends the process from wherever the program thread was caught.
      {__LINE__, state(kRunning), LifecycleEvent::kProcessEnd, state(kRunning, EndStage::kEnded)},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(next(c.before, c.event), c.after);
  }
}

// What each thread makes of a state: the program thread at a statement boundary, the main-loop
// thread about the end, the window thread about an open box.
TEST(Lifecycle, WhatEachThreadDoes) {
  struct Case {
    int line;
    Lifecycle now;
    BoundaryAction boundary;
    EndDuty main_loop;
    bool boxes_give_way;
  } const cases[] = {
      // clang-format off
      {__LINE__, state(kRunning),                                   BoundaryAction::kGoOn, EndDuty::kNone,       false},
      {__LINE__, state(kRunning, EndStage::kNone, kPaused),         BoundaryAction::kHold, EndDuty::kNone,       false},
      // Ctrl+Break waits for the main-loop thread's stop, which it sends at once.
      {__LINE__, state(kRunning, EndStage::kClosing),               BoundaryAction::kGoOn, EndDuty::kSendStop,   false},
      {__LINE__, state(kRunning, EndStage::kClosing, kPaused),      BoundaryAction::kHold, EndDuty::kSendStop,   false},
      // A stop wins over a pause.
      {__LINE__, state(kRunning, EndStage::kStopping, kPaused),     BoundaryAction::kPark, EndDuty::kNone,       true},
      // A stop while a report is open: the box gives way, and the end waits for the park.
      {__LINE__, state(kReporting, EndStage::kStopping, false, kTimerEnded), BoundaryAction::kPark, EndDuty::kNone, true},
      {__LINE__, state(kReporting, EndStage::kClosing),             BoundaryAction::kGoOn, EndDuty::kSendStop,   false},
      {__LINE__, state(kParked, EndStage::kStopping),               BoundaryAction::kPark, EndDuty::kNone,       true},
      {__LINE__, state(kParked, EndStage::kStopping, false, kTimerEnded), BoundaryAction::kPark, EndDuty::kEndProcess, true},
      {__LINE__, state(kParked, EndStage::kEnded, false, kTimerEnded), BoundaryAction::kPark, EndDuty::kFinished, true},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(platform::boundary_action(c.now), c.boundary);
    EXPECT_EQ(platform::end_duty(c.now), c.main_loop);
    EXPECT_EQ(platform::boxes_give_way(c.now), c.boxes_give_way);
  }
}

// The word holds every state and gives it back; the start state is the word 0, which a reset of
// the layer's state gives.
TEST(Lifecycle, EveryStateFitsTheWord) {
  EXPECT_EQ(platform::pack(Lifecycle{}), 0u);
  for (const ProgramState program : {kRunning, kReporting, kParked}) {
    for (const EndStage end :
         {EndStage::kNone, EndStage::kClosing, EndStage::kStopping, EndStage::kEnded}) {
      for (const bool paused : {false, true}) {
        for (const bool timer_ended : {false, true}) {
          const Lifecycle s = state(program, end, paused, timer_ended);
          EXPECT_EQ(platform::unpack(platform::pack(s)), s);
        }
      }
    }
  }
}

}  // namespace
