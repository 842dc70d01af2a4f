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
  static const char* const kEnds[] = {"none", "closing", "stopping", "process end requested"};
  *out << kPrograms[static_cast<int>(s.program)] << '/' << kEnds[static_cast<int>(s.end)]
       << (s.pause_requested ? "/paused" : "") << (s.timer_ended ? "/timer ended" : "");
}
}  // namespace platform

namespace {

using platform::BoundaryAction;
using platform::EndDuty;
using platform::Lifecycle;
using enum platform::ProgramState;
using enum platform::EndStage;
using enum platform::LifecycleEvent;

constexpr Lifecycle paused(Lifecycle state) {
  state.pause_requested = true;
  return state;
}
constexpr Lifecycle timer_ended(Lifecycle state) {
  state.timer_ended = true;
  return state;
}

TEST(Lifecycle, Transitions) {
  struct Case {
    int line;
    Lifecycle before;
    platform::LifecycleEvent event;
    Lifecycle after;
  } const cases[] = {
      // clang-format off
      {__LINE__, {kRunning},                    kPausePressed,  paused({kRunning})},
      {__LINE__, paused({kRunning}),            kKeyPressed,    {kRunning}},
      // Pause pressed while a report is open holds the run after Yes.
      {__LINE__, {kReporting},                  kPausePressed,  paused({kReporting})},
      {__LINE__, paused({kReporting}),          kReportYes,     paused({kRunning})},
      {__LINE__, {kRunning},                    kReportOpened,  {kReporting}},
      {__LINE__, {kParked},                     kReportYes,     {kParked}},  // parked stays parked
      // The end of the run, No, Ctrl+Break and the close button: a close, answered by the stop.
      {__LINE__, {kRunning},                    kClose,         {kRunning, kClosing}},
      {__LINE__, {kRunning, kClosing},          kProgramParked, {kParked, kClosing}},
      {__LINE__, {kParked, kClosing},           kStop,          {kParked, kStopping}},
      {__LINE__, paused({kRunning}),            kStop,          paused({kRunning, kStopping})},
      // A stop while a report is open; the box then gives way, No closes (nothing more) and parks.
      {__LINE__, {kReporting, kClosing},        kStop,          {kReporting, kStopping}},
      {__LINE__, {kReporting, kStopping},       kClose,         {kReporting, kStopping}},
      {__LINE__, {kReporting, kStopping},       kProgramParked, {kParked, kStopping}},
      // The end only moves forward.
      {__LINE__, {kParked, kProcessEndRequested},             kStop,          {kParked, kProcessEndRequested}},
      {__LINE__, {kRunning, kStopping},         kTimerEnded,    timer_ended({kRunning, kStopping})},
      {__LINE__, timer_ended({kParked, kStopping}), kProcessEnd, timer_ended({kParked, kProcessEndRequested})},
      // A critical error's OK ends the process from wherever the program thread was caught.
      {__LINE__, {kRunning},                    kProcessEnd,    {kRunning, kProcessEndRequested}},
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
  using enum BoundaryAction;
  using enum EndDuty;
  struct Case {
    int line;
    Lifecycle now;
    BoundaryAction boundary;
    EndDuty main_loop;
    bool boxes_give_way;
  } const cases[] = {
      // clang-format off
      {__LINE__, {kRunning},                               kGoOn, kNothing,    false},
      {__LINE__, paused({kRunning}),                       kHold, kNothing,    false},
      // Ctrl+Break, paused or not, waits for the main-loop thread's stop, which it sends at once.
      {__LINE__, {kRunning, kClosing},                     kGoOn, kSendStop,   false},
      {__LINE__, paused({kRunning, kClosing}),             kHold, kSendStop,   false},
      // A stop wins over a pause.
      {__LINE__, paused({kRunning, kStopping}),            kPark, kNothing,    true},
      // A stop while a report is open: the box gives way, and the end waits for the park.
      {__LINE__, {kReporting, kClosing},                   kGoOn, kSendStop,   false},
      {__LINE__, timer_ended({kReporting, kStopping}),     kPark, kNothing,    true},
      {__LINE__, {kParked, kStopping},                     kPark, kNothing,    true},
      {__LINE__, timer_ended({kParked, kStopping}),        kPark, kEndProcess, true},
      {__LINE__, timer_ended({kParked, kProcessEndRequested}), kPark, kNothing,  true},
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
  for (const auto program : {kRunning, kReporting, kParked}) {
    for (const auto end : {kNone, kClosing, kStopping, kProcessEndRequested}) {
      for (const bool pause_requested : {false, true}) {
        for (const bool timer : {false, true}) {
          const Lifecycle state{program, end, pause_requested, timer};
          EXPECT_EQ(platform::unpack(platform::pack(state)), state);
        }
      }
    }
  }
}

}  // namespace
