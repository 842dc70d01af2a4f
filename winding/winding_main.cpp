// The main routine: the whole winding scheme animation as one sequence of numbered statements
// over the program state. Title screen (lines 1-46), parameter input and parameter line (49-85),
// path heights (89-105), coil sides and path points (109-165), static diagram (169-191), phase
// animation with terminals, segments and direction marks (195-320), final clean-up and end
// (329-361). Every expression is evaluated in extended precision in the operand order written
// and every stored result rounds once to 32 bits (see single.h); a constant written as a double
// (0.3, 3.141592654, 3.49999, ...) is a 64-bit value, one written with f a 32-bit value.
#include "winding/winding_main.h"

#include <cmath>

#include "platform/core/window_settings.h"
#include "platform/draw/drawing_forms.h"
#include "platform/input/input_services.h"
#include "winding/layer_calls.h"
#include "winding/program_state.h"
#include "winding/statement.h"

namespace winding {
namespace {

constexpr const char* kWindowTitle = "SCHEMES: WAVE, SINGLE LAYER, SHORT PITCH WINDING";
constexpr char kCreditLine[] =
    "         Windings of three-phase AC machines: an animated teaching aid.";
// Printed at row 2, column 8 on the title screen; kSpeedHintBlanks overwrites it at the same place
// in the final clean-up.
constexpr char kSpeedHint[] = " Change speed: for 2 x speed press (+), for 0,5 x speed press (-) ";
constexpr char kSpeedHintBlanks[] =
    "                                                                  ";
static_assert(sizeof kCreditLine - 1 == 71, "the credit line fills columns 1 to 71");
static_assert(sizeof kSpeedHint - 1 == 66 && sizeof kSpeedHintBlanks - 1 == 66,
              "the blanks cover the speed hint exactly");

// The cosine of a 32-bit angle with a 64-bit argument and result.
Extended cos64(const Single& angle) {
  // The angle widens from 32 to 64 bits before the call, so std::cos runs in double precision and
  // only its result returns to extended width.
  return std::cos(to_double(angle));
}

// X(t) of path point t in wrap copy n of phase m: the phase offset is rounded to 32 bits first,
// the rest stays extended.
Extended path_x(Extended point) {
  // Example with Z = 24 and p = 2 (qh = 2, dx = 580 / 12): for m = 2 the offset is 4 * 48.333... +
  // 5 = 198.333..., kept as the nearest float.
  const float phase_offset = to_single((m - 1) * 2 * qh * dx + x0);
  // Wrap copy n shifts the path left by n * Zh position units. With Zh = 12, m = 1 and n = 1, the
  // point at px = 1 lands near -526.7, off the left edge.
  return (px(point) - n * Zh) * dx + phase_offset;
}
// Y(t): the exact product of two 32-bit values.
Extended path_y(Extended point) {
  return py(point) * yu;
}

bool key_is(int32_t character) {
  return platform::string_equal(key, platform::chr_string(character)) != 0;
}

}  // namespace

// Reads s and the side entries before writing them, so it depends on the whole state starting at
// 0. A second run in one process needs reset_program_state first.
void winding_main() {
  // ---- Title screen ----
  STATEMENT(1, platform::set_screen(platform::ScreenMode{9}));
  JUMP_TARGET(3);
  STATEMENT(5, platform::set_resize_mode(0, 2));
  STATEMENT(8, platform::set_window_title(kWindowTitle));
  STATEMENT(11, locate(1, 1));
  STATEMENT(12, colour_with_background(3));
  STATEMENT(13, print({kCreditLine}));
  STATEMENT(15, colour_with_background(14));
  STATEMENT(16, locate(2, 8));
  STATEMENT(17, print({kSpeedHint}));
  STATEMENT(19, colour_with_background(15));
  STATEMENT(21, i = -10);
  STATEMENT(22, line(i + 15, 15, i + 15, 5));
  STATEMENT(23, line(i + 15, 5, i + 20, 1));
  STATEMENT(24, line(i + 20, 1, i + 24, 5));
  STATEMENT(25, line(i + 24, 5, i + 24, 15));
  STATEMENT(26, line(i + 24, 15, i + 29, 19));
  STATEMENT(27, line(i + 29, 19, i + 33, 15));
  STATEMENT(28, line(i + 33, 15, i + 33, 5));
  STATEMENT(31, j = 27);
  STATEMENT(32, line(j + 1, 3, j + 3, 3));
  STATEMENT(33, line(j + 3, 3, j + 3, 17));
  STATEMENT(34, line(j + 3, 17, j + 11, 17));
  STATEMENT(35, line(j + 11, 17, j + 11, 3));
  STATEMENT(36, line(j + 11, 3, j + 13, 3));
  STATEMENT(37, circle(j + 7, 13, 3));
  STATEMENT(40, j = 15);
  STATEMENT(41, line(j + 30, 18, j + 30, 0, 15, kDotted));
  STATEMENT(42, line(j + 40, 18, j + 40, 0, 15, kDotted));
  STATEMENT(43, line(j + 30, 15, j + 30, 5));
  STATEMENT(44, line(j + 30, 5, j + 34, 1));
  STATEMENT(45, line(j + 34, 1, j + 38, 5));
  STATEMENT(46, line(j + 38, 5, j + 38, 15));

  // ---- Parameter input and parameter line ----
  STATEMENT(49, colour_with_background(14));
  STATEMENT(51, locate(3, 7));
  STATEMENT(52, input(" Z=", Z));
  STATEMENT(54, locate(3, 22));
  STATEMENT(55, input(" p'=", p));
  STATEMENT(57, locate(3, 37));
  STATEMENT(58, input(" y1=", y1));
  // Worked example used below: Z = 24, p = 2 and y1 = 10 give Zh = 12, tauh = 6, qh = 2, colOff =
  // 3, dx = 48.333..., y1h = 5 and y2h = 7.
  STATEMENT(60, Zh = Z / 2);
  STATEMENT(61, m = 3);
  STATEMENT(62, tauh = Zh / p);
  STATEMENT(63, qh = tauh / m);
  STATEMENT(65, colOff = floor64(72 / Z));
  STATEMENT(66, x0 = 5);
  STATEMENT(67, dx = 580 / Zh);
  STATEMENT(68, yu = 60);
  STATEMENT(69, y1h = y1 / 2);
  STATEMENT(70, y2h = tauh + tauh - y1h);
  STATEMENT(72, colour_with_background(14));
  STATEMENT(73, locate(3, 37));
  // Shows y1h + y1h, tauh + tauh and qh + qh from their 32-bit roundings: 10, 12 and 4 in the
  // example.
  STATEMENT(74, print({" y1=", kNextZone, number_item(y1h + y1h)}));
  STATEMENT(76, colour_with_background(11));
  STATEMENT(79, locate(3, 52));
  STATEMENT(80, print({" z=", number_item(tauh + tauh)}));
  STATEMENT(82, locate(3, 67));
  STATEMENT(83, print({" m = ", number_item(qh + qh)}));
  STATEMENT(85, delay = 1);

  // ---- Path heights of the first phase ----
  FOR(89, k, 1, Zh + Zh) {
    STATEMENT(90, ang = ((k - 1) * 3.141592654) / 3);
    // Heights repeat every six points (4, 3.25, 1.75, 1, 1.75, 3.25) and are stored at py(0) to
    // py(Zh + Zh - 1).
    STATEMENT(91, STORE(py, k - 1, cos64(ang) * 1.5 + 2.5));
  }
  STATEMENT(95, cnt = -1);
  // In the example k2 runs 1 to 3 and cnt goes 0, 1, then 3, because the extra step fires at k2 =
  // 4 / 2 + 1. With dy = 0.1, py(18) becomes 0.2 * 3 / 2 + 3.5 = 3.8. dy keeps this value for
  // phases 2 and 3.
  FOR(96, k2, 1, qh * p - 1) {
    STATEMENT(97, cnt = cnt + 1);
    IF(98, k2 == (qh * p) / 2 + 1) STATEMENT(98, cnt = cnt + 1);
    STATEMENT(99, dy = 0.3 / (qh + 1));
    STATEMENT(100, STORE(py, k2 * 6 - 1, ((dy + dy) * cnt) / p + 3.49999));
    STATEMENT(101, STORE(py, k2 * 6, ((dy + dy) * cnt) / p + 3.5));
    STATEMENT(102, STORE(py, k2 * 6 + 1, ((dy + dy) * cnt) / p + 3.49999));
  }
  // The first and last points are raised to 5.2; the terminal label rows read these two heights.
  STATEMENT(104, STORE(py, 1, 5.2f));
  STATEMENT(105, STORE(py, Zh + Zh - 1, 5.2f));

  // ---- Coil sides: a forward pass, then a backward pass ----
  FOR(109, pass, 1, 2) {
    IF(110, pass == 1) {
      FOR(111, n, 1, qh) {
        STATEMENT(112, STORE(side, s + 1, side(s + 1) + 1));
        FOR(113, i, 1, p) {
          STATEMENT(114, s = s + 1);
          IF(115, i == to_single(2 * floor64(i / 2))) {
            STATEMENT(116, STORE(side, s + 1, side(s) + y2h));
            STATEMENT(117, STORE(sideDir, s, 1));
          }
          else {
            STATEMENT(119, STORE(side, s + 1, side(s) + y1h));
            STATEMENT(120, STORE(sideDir, s, 1));
          }
        }
      }
    }
    else {
      // Pass 2 restarts from 26 + 1 - (6 - 5) = 26, subtracts 1 per group and walks back: side(6)
      // = 20, side(7) = 13 then 12, side(8) = 7, side(9) = 0, ending at s = 8 = 2 * qh * p.
      STATEMENT(125, STORE(side, s + 1, (side(s + 1) + 1) - (tauh - y1h)));
      FOR(126, n, 1, qh) {
        STATEMENT(127, STORE(side, s + 1, side(s + 1) - 1));
        FOR(128, i, 1, p) {
          STATEMENT(129, s = s + 1);
          IF(130, i == to_single(2 * floor64(i / 2))) {
            STATEMENT(131, STORE(side, s + 1, side(s) - y2h));
            STATEMENT(132, STORE(sideDir, s, 2));
          }
          else {
            STATEMENT(134, STORE(side, s + 1, side(s) - y1h));
            STATEMENT(135, STORE(sideDir, s, 2));
          }
        }
      }
    }
  }

  // ---- Path points: two ends per side, the apex between neighbouring sides ----
  FOR(141, j, 1, s) {
    STATEMENT(142, STORE(sideCopy, j, side(j)));
  }
  STATEMENT(146, s = 1);
  // Points cycle in threes: i = 3t + 1 and 3t + 2 sit on side s, and i = 3t is the midpoint of
  // sides s and s + 1, after which s moves on. Example: px(1) = px(2) = 1, px(3) = 3.5, px(4) =
  // px(5) = 6.
  FOR(147, i, 1, Zh + Zh - 1) {
    IF(148, i == to_single(3.0 * floor64(i / 3) + 1)) {
      STATEMENT(150, STORE(px, i, sideCopy(s)));
      STATEMENT(151, STORE(ptDir, i, sideDir(s)));
    }
    IF(153, i == to_single(3.0 * floor64(i / 3) + 2)) {
      STATEMENT(155, STORE(px, i, sideCopy(s)));
      STATEMENT(156, STORE(ptDir, i, sideDir(s)));
    }
    IF(158, i == to_single(3.0 * floor64(i / 3))) {
      STATEMENT(159, STORE(px, i, (sideCopy(s + 1) + sideCopy(s)) / 2));
      STATEMENT(160, STORE(ptDir, i, sideDir(s)));
      STATEMENT(161, s = s + 1);
    }
  }
  // Forces ptDir(Zh) to 2; in the example, point 12 is an apex and had taken sideDir(4) = 1.
  STATEMENT(164, zhc = Zh);
  STATEMENT(165, STORE(ptDir, zhc, 2));

  // ---- Static diagram: slot numbers, slot lines, pole lines ----
  IF(169, Z < 50) {
    FOR(170, i, 1, Zh + Zh) {
      STATEMENT(171, tcol = (x0 + (i * dx) / 2) / 8.1);
      STATEMENT(173, n = round_to_int16(tcol.value()));
      IF(174, i == to_single(2 * floor64(i / 2))) {
        STATEMENT(175, locate(13, n + colOff));
      }
      else {
        STATEMENT(177, locate(12, n + colOff));
      }
      STATEMENT(179, print({number_item(i)}));
    }
  }
  FOR(184, i, 2, Z + 1) {
    // Dotted in colour 3 from y = 105 to 195 when yu = 60; 1.75f and 3.25f are exact 32-bit
    // constants.
    STATEMENT(185, line(x0 + (i * dx) / 2, yu * 1.75f, x0 + (i * dx) / 2, yu * 3.25f, 3, kDotted));
  }
  FOR(189, i, 1, p + 1) {
    // Example: polePos values of 0, 6 and 12 put the pole lines at x = 41.25, 331.25 and 621.25.
    STATEMENT(190, polePos = ((i - 1) * Zh) / p);
    STATEMENT(191, line(x0 + (polePos + 0.75) * dx, yu * 0.5f, x0 + (polePos + 0.75) * dx,
                        yu * 5.5f, 2, kDashDotted));
  }

  // ---- Phase animation ----
  FOR(195, m, 1, 3) {
    IF(196, m == 1) {
      STATEMENT(197, col = 15);
    }
    IF(200, m == 2) {
      STATEMENT(201, col = 12);
      STATEMENT(202, cnt = -1);
      FOR(203, k2, 1, qh * p - 1) {
        STATEMENT(204, cnt = cnt + 1);
        IF(205, k2 == (qh * p) / 2 + 1) STATEMENT(205, cnt = cnt + 1);
        STATEMENT(206, STORE(py, k2 * 6 - 1, ((dy + dy) * cnt) / p + 3.99999));
        STATEMENT(207, STORE(py, k2 * 6, ((dy + dy) * cnt) / p + 4));
        STATEMENT(208, STORE(py, k2 * 6 + 1, ((dy + dy) * cnt) / p + 3.99999));
      }
    }
    IF(211, m == 3) {
      STATEMENT(212, col = 9);
      STATEMENT(213, cnt = -1);
      FOR(214, k2, 1, qh * p - 1) {
        STATEMENT(215, cnt = cnt + 1);
        IF(216, k2 == (qh * p) / 2 + 1) STATEMENT(216, cnt = cnt + 1);
        STATEMENT(217, STORE(py, k2 * 6 - 1, ((dy + dy) * cnt) / p + 4.49999));
        STATEMENT(218, STORE(py, k2 * 6, ((dy + dy) * cnt) / p + 4.5));
        STATEMENT(219, STORE(py, k2 * 6 + 1, ((dy + dy) * cnt) / p + 4.49999));
      }
    }

    // One animation step per segment i -> i + 1.
    FOR(224, i, 1, Zh + Zh - 2) {
      // Polled once per segment. Starting from delay = 1, two '-' presses make each wait 4, and
      // one '+' makes it 0.5.
      STATEMENT(227, key = platform::inkey_string());
      IF(228, key_is('-')) STATEMENT(228, delay = delay + delay);
      IF(229, key_is('+')) STATEMENT(229, delay = delay / 2);
      STATEMENT(231, platform::delay_seconds(delay.value()));

      // Terminals with their labels, in every wrap copy.
      FOR(235, r, 1, qh + 1) {
        STATEMENT(236, n = r - 1);
        IF(237, i == 1) {
          STATEMENT(238, circle(path_x(1), path_y(1), 3, col));
          STATEMENT(239, lcol = round_to_int16(to_double(path_x(1) * 79 / 640)));
          STATEMENT(240, lrow = round_to_int16(to_double(py(1) * yu * 24 / 340)));
          // A column of 0 or less, or above 77, skips the label, which keeps lcol + 2 within 79;
          // copies shifted off the left edge land here.
          IF(241, lcol <= 0 || lcol > 77) {
            JUMP_TARGET(241);  // on to line 255: no label
          }
          else {
            STATEMENT(242, locate(lrow, lcol + 2));
            IF(243, col == 15) {
              STATEMENT(244, colour(15));
              STATEMENT(245, print({"U1"}));
            }
            IF(247, col == 12) {
              STATEMENT(248, colour(12));
              STATEMENT(249, print({"V1"}));
            }
            IF(251, col == 9) {
              STATEMENT(252, colour(9));
              STATEMENT(253, print({"W1"}));
            }
          }
          JUMP_TARGET(255);
        }
        IF(258, i == Zh + Zh - 2) {
          STATEMENT(259, circle(path_x(i + 1), path_y(i + 1), 3, col));
          STATEMENT(260, lcol = round_to_int16(to_double(path_x(i + 1) * 79 / 640)));
          STATEMENT(261, lrow = round_to_int16(to_double(py(i + 1) * yu * 24 / 340)));
          IF(262, lcol <= 0 || lcol > 77) {
            JUMP_TARGET(262);  // on to line 276: no label
          }
          else {
            STATEMENT(263, locate(lrow, lcol + 2));
            IF(264, col == 15) {
              STATEMENT(265, colour(15));
              STATEMENT(266, print({"U2"}));
            }
            IF(268, col == 12) {
              STATEMENT(269, colour(12));
              STATEMENT(270, print({"V2"}));
            }
            IF(272, col == 9) {
              STATEMENT(273, colour(9));
              STATEMENT(274, print({"W2"}));
            }
          }
          JUMP_TARGET(276);
        }
      }

      // The segment in every wrap copy, with the direction mark of a coil side.
      STATEMENT(280, colour(11));
      STATEMENT(282, yb = 140);
      FOR(283, r, 1, qh + 1) {
        STATEMENT(284, n = r - 1);
        // Solid when ptDir is 1 and py(i) > py(i + 1), or when ptDir is anything else and it is
        // not; dashed otherwise. The mark, drawn only where px is equal, depends on direction
        // alone: falling py gets a chevron tipped at yb and a circled cross at y = 340, rising py
        // a chevron tipped at yb + 3 and a circled dot.
        IF(285, ptDir(i) == 1) {
          IF(286, py(i) > py(i + 1)) {
            STATEMENT(287, line(path_x(i), path_y(i), path_x(i + 1), path_y(i + 1), col));
            IF(288, px(i) == px(i + 1)) {
              STATEMENT(289, line(path_x(i) - 3, yb + 3, path_x(i), yb, col));
              STATEMENT(290, line(path_x(i), yb, path_x(i) + 3, yb + 3, col));
              STATEMENT(291, circle(path_x(i), 340, 5, col));
              STATEMENT(292, line(path_x(i) - 2, 342, path_x(i) + 2, 338, col));
              STATEMENT(293, line(path_x(i) - 2, 338, path_x(i) + 2, 342, col));
            }
          }
          else {
            STATEMENT(296, line(path_x(i), path_y(i), path_x(i + 1), path_y(i + 1), col, kDashed));
            IF(297, px(i) == px(i + 1)) {
              STATEMENT(298, line(path_x(i) - 3, yb, path_x(i), yb + 3, col));
              STATEMENT(299, line(path_x(i), yb + 3, path_x(i) + 3, yb, col));
              STATEMENT(300, circle(path_x(i), 340, 5, col));
              STATEMENT(301, circle(path_x(i), 340, 1, col));
            }
          }
        }
        else {
          IF(305, py(i) > py(i + 1)) {
            STATEMENT(306, line(path_x(i), path_y(i), path_x(i + 1), path_y(i + 1), col, kDashed));
            IF(307, px(i) == px(i + 1)) {
              STATEMENT(308, line(path_x(i) - 3, yb + 3, path_x(i), yb, col));
              STATEMENT(309, line(path_x(i), yb, path_x(i) + 3, yb + 3, col));
              STATEMENT(310, circle(path_x(i), 340, 5, col));
              STATEMENT(311, line(path_x(i) - 2, 342, path_x(i) + 2, 338, col));
              STATEMENT(312, line(path_x(i) - 2, 338, path_x(i) + 2, 342, col));
            }
          }
          else {
            STATEMENT(315, line(path_x(i), path_y(i), path_x(i + 1), path_y(i + 1), col));
            IF(316, px(i) == px(i + 1)) {
              STATEMENT(317, line(path_x(i) - 3, yb, path_x(i), yb + 3, col));
              STATEMENT(318, line(path_x(i), yb + 3, path_x(i) + 3, yb, col));
              STATEMENT(319, circle(path_x(i), 340, 5, col));
              STATEMENT(320, circle(path_x(i), 340, 1, col));
            }
          }
        }
      }
    }
  }

  // ---- Final clean-up: slot numbers again, the margins, the speed hint ----
  IF(329, Z < 50) {
    FOR(330, i, 1, Zh + Zh) {
      STATEMENT(331, tcol = (x0 + (i * dx) / 2) / 8.1);
      STATEMENT(333, n = round_to_int16(tcol.value()));
      IF(334, i == to_single(2 * floor64(i / 2))) {
        STATEMENT(335, locate(13, n + colOff));
      }
      else {
        STATEMENT(337, locate(12, n + colOff));
      }
      STATEMENT(339, print({number_item(i)}));
    }
  }
  // These clears blank the margins beyond the outer pole lines. In the example, the left view ends
  // at 40.25 (rounded to 40), just left of 41.25, and the right view starts at 622.25 (rounded to
  // 622), just right of 621.25.
  STATEMENT(346, view(0, 30, x0 + dx * 0.75 - 1, 349));
  STATEMENT(347, platform::clear_screen());
  STATEMENT(348, view(x0 + (Zh + 0.75) * dx + 1, 30, 639, 349));
  STATEMENT(349, platform::clear_screen());
  STATEMENT(350, view(0, 0, 639, 349));
  STATEMENT(356, locate(2, 8));
  STATEMENT(357, print({kSpeedHintBlanks}));

  // ---- The end: wait for a key, then the end prompt and a fresh key ----
  for (;;) {
    JUMP_TARGET(360);
    IF(360, platform::string_equal(platform::inkey_string(), "") != 0) {
      JUMP_TARGET(360);  // poll again
      continue;
    }
    break;
  }
  // Records the last line and finishes through end_statement, with no boundary of its own.
  begin_statement(361);
  platform::end_statement();
}

}  // namespace winding
