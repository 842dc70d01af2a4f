// The program state of the main routine: every numeric variable a 32-bit float, the key text
// and the six fixed arrays, all 0 (or empty) at the start of a run. Only the program thread
// touches them; tests read them after a run.
#pragma once

#include "platform/text/text_services.h"
#include "winding/program_array.h"
#include "winding/single.h"

namespace winding {

// The inputs and the quantities derived from them.
inline Single Z, p, y1;            // slots, poles p', coil pitch
inline Single Zh, m, tauh, qh;     // Z / 2; phases (then phase index); pole pitch; Z / (6p')
inline Single colOff, x0, dx, yu;  // slot-number column shift; left offset; pixels per unit
inline Single y1h, y2h, delay;     // coil pitch, connection pitch (position units); step wait
// Path heights.
inline Single k, ang, cnt, k2, dy;
// Coil sides and path points.
inline Single pass, s, zhc;
// Static diagram, animation, clean-up.
inline Single tcol, polePos, col, r, lcol, lrow, yb;
// Counters shared by several sections.
inline Single i, j, n;
// The key taken at each animation step.
inline platform::Text key;

// The phase path: x (position units), height (height units) and pass flag of each point.
inline ProgramArray px, py, ptDir;
// The coil sides: positions, the copy the points are built from, pass of each side.
inline ProgramArray side, sideCopy, sideDir;

// Puts every variable and array of the program state back to 0 (for tests that run it twice).
void reset_program_state();

}  // namespace winding
