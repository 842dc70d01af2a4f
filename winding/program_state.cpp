// Putting the program state back to its start values.
#include "winding/program_state.h"


namespace winding {

void reset_program_state() {
  for (Single* variable :
       {&Z,    &p,       &y1,    &Zh, &m,    &tauh, &qh, &colOff, &x0,   &dx, &yu,
        &y1h,  &y2h,     &delay, &k,  &ang,  &cnt,  &k2, &dy,     &pass, &s,  &zhc,
        &tcol, &polePos, &col,   &r,  &lcol, &lrow, &yb, &i,      &j,    &n}) {
    *variable = Single{};
  }
  key.clear();
  for (ProgramArray* array : {&px, &py, &ptDir, &side, &sideCopy, &sideDir}) array->clear();
}

}  // namespace winding
