// An X error about a window of ours that has gone is expected; anything else is a fault.
#include "platform/window/x_error_rule.h"

#include <gtest/gtest.h>
// After gtest, which has a type named None, a macro in X.h.
#include <X11/X.h>
#include <X11/Xproto.h>

namespace {

using platform::window::ConnectionIds;
using platform::window::judge_x_error;
using platform::window::XErrorFacts;
using platform::window::XErrorVerdict;

// In these cases our ids lie from 0x600000 upward; kOtherClientsWindow at 0x400002 lies outside
// them, so the same error about it is judged a fault.
constexpr ConnectionIds kOurs{0x600000, 0x1FFFFF};
constexpr unsigned long kMainWindow = 0x600002;
constexpr unsigned long kBox = 0x60000A;
constexpr unsigned long kOtherClientsWindow = 0x400002;
// GLX error codes are this base plus an offset; passing -1 as the base instead means GLX is
// absent.
constexpr int kFirstGlxError = 160;
constexpr uint8_t kGlxOpcode = 150;
constexpr uint8_t kShmOpcode = 130;

// The description is streamed on failure to tell the cases apart, since the loop sets no
// SCOPED_TRACE.
struct Case {
  const char* what;
  XErrorFacts error;
  XErrorVerdict verdict;
};

TEST(XErrorRule, OnlyErrorsAboutOurVanishedWindowsAreExpected) {
  // The same error and request can get different verdicts by id: BadGC on X_FreeGC is kMadeTooLate
  // for kMainWindow + 8 but a fault for kOtherClientsWindow + 1. The focus case carries id 0, so
  // its verdict rests on the error and request alone.
  const Case cases[] = {
      {"Mesa asks the size of the destroyed main window",
       {BadDrawable, X_GetGeometry, kMainWindow},
       XErrorVerdict::kWindowLost},
      {"a frame put on it", {BadDrawable, kShmOpcode, kMainWindow}, XErrorVerdict::kWindowLost},
      {"a destroyed box destroyed once more",
       {BadWindow, X_DestroyWindow, kBox},
       XErrorVerdict::kWindowLost},
      {"the key listener follows a box already gone",
       {BadWindow, X_ChangeWindowAttributes, kBox},
       XErrorVerdict::kWindowLost},
      {"GLX: bad drawable",
       {kFirstGlxError + 2, kGlxOpcode, kMainWindow},
       XErrorVerdict::kWindowLost},
      {"GLX: bad window", {kFirstGlxError + 12, kGlxOpcode, kBox}, XErrorVerdict::kWindowLost},
      {"Mesa frees the graphics context it made for a window already gone",
       {BadGC, X_FreeGC, kMainWindow + 8},
       XErrorVerdict::kMadeTooLate},
      {"a pixmap made for it", {BadPixmap, X_FreePixmap, kBox + 1}, XErrorVerdict::kMadeTooLate},
      {"another client's graphics context",
       {BadGC, X_FreeGC, kOtherClientsWindow + 1},
       XErrorVerdict::kFault},
      {"the keyboard given to a window no longer viewable",
       {BadMatch, X_SetInputFocus, 0},
       XErrorVerdict::kFocusMissed},
      {"another client's window",
       {BadWindow, X_GetWindowAttributes, kOtherClientsWindow},
       XErrorVerdict::kFault},
      {"a bad value about our window",
       {BadValue, X_ConfigureWindow, kMainWindow},
       XErrorVerdict::kFault},
      {"a bad match elsewhere", {BadMatch, X_GetImage, kMainWindow}, XErrorVerdict::kFault},
      {"another GLX error", {kFirstGlxError + 0, kGlxOpcode, kMainWindow}, XErrorVerdict::kFault},
      {"out of memory", {BadAlloc, X_CreatePixmap, kMainWindow}, XErrorVerdict::kFault},
  };
  for (const Case& c : cases) {
    // Every case is judged with the same GLX base and id range, so only the error facts vary
    // between them.
    EXPECT_EQ(judge_x_error(c.error, kFirstGlxError, kOurs), c.verdict) << c.what;
  }
}

// Before the connection is known nothing is ours, and without GLX its numbers mean nothing.
TEST(XErrorRule, NothingIsOursBeforeTheConnectionIsKnown) {
  // An empty ConnectionIds owns no id, so even a lost drawable with id 0 is a fault.
  EXPECT_EQ(judge_x_error({BadDrawable, X_GetGeometry, 0}, kFirstGlxError, ConnectionIds{}),
            XErrorVerdict::kFault);
  // With -1 as the GLX base, code 162 on the GLX opcode is not read as a GLX error, and the case
  // judged kWindowLost above becomes a fault.
  EXPECT_EQ(judge_x_error({kFirstGlxError + 2, kGlxOpcode, kMainWindow}, -1, kOurs),
            XErrorVerdict::kFault);
}

}  // namespace
