// The program state of the main routine: every numeric variable a 32-bit float, the key text
// and the six fixed arrays, all 0 (or empty) at the start of a run. Only the program thread
// touches them; tests read them after a run.
//
// Each kind of variable is named once, in a list below; the declarations and the reset are both
// made from these lists, so a variable cannot be declared and then forgotten by the reset.
#pragma once

#include "platform/text/text_services.h"
#include "winding/program_array.h"
#include "winding/single.h"

// The numeric variables, grouped by the sections that set them.
// clang-format off
#define WINDING_PROGRAM_SINGLES(X)                               \
  /* slots, poles p', coil pitch */                              \
  X(Z) X(p) X(y1)                                                \
  /* Z / 2; phases (then phase index); pole pitch; Z / (6p') */  \
  X(Zh) X(m) X(tauh) X(qh)                                       \
  /* slot-number column shift; left offset; pixels per unit */   \
  X(colOff) X(x0) X(dx) X(yu)                                    \
  /* coil pitch, connection pitch (position units); step wait */ \
  X(y1h) X(y2h) X(delay)                                         \
  /* path heights */                                             \
  X(k) X(ang) X(cnt) X(k2) X(dy)                                 \
  /* coil sides and path points */                               \
  X(pass) X(s) X(zhc)                                            \
  /* static diagram, animation, clean-up */                      \
  X(tcol) X(polePos) X(col) X(r) X(lcol) X(lrow) X(yb)           \
  /* counters shared by several sections */                      \
  X(i) X(j) X(n)

// The fixed arrays: the phase path (x in position units, height in height units, pass flag of
// each point), then the coil sides (positions, the copy the points are built from, pass of each).
#define WINDING_PROGRAM_ARRAYS(X) \
  X(px) X(py) X(ptDir)            \
  X(side) X(sideCopy) X(sideDir)
// clang-format on

namespace winding {

#define WINDING_DECLARE_SINGLE(name) inline Single name;
WINDING_PROGRAM_SINGLES(WINDING_DECLARE_SINGLE)
#undef WINDING_DECLARE_SINGLE

#define WINDING_DECLARE_ARRAY(name) inline ProgramArray name;
WINDING_PROGRAM_ARRAYS(WINDING_DECLARE_ARRAY)
#undef WINDING_DECLARE_ARRAY

// The key taken at each animation step.
inline platform::Text key;

// Puts every variable and array of the program state back to 0 (for tests that run it twice).
void reset_program_state();

}  // namespace winding
