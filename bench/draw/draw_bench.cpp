// The drawing of one animation step, timed per operation: about ten solid segments of 30 to 60
// pixels, one dashed segment, direction and dot circles of radius 5 and 1, and the dotted slot
// lines of the static diagram. Prints nanoseconds per operation; asserts no time.
#include <benchmark/benchmark.h>

#include <array>

#include "platform/core/screen.h"
#include "platform/draw/drawing.h"

namespace {

using platform::kLineColour;
using platform::kLineFirstPoint;
using platform::kLineStyle;

// Adds the column "time_per_op": seconds per drawing operation, printed with an SI prefix
// (45.3n is 45.3 ns).
void report_time_per_op(benchmark::State& state, size_t ops_per_iteration) {
  state.counters["time_per_op"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * static_cast<double>(ops_per_iteration),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void enter_graphics_mode() {
  platform::set_screen(9, 0, 0, 0, platform::kScreenMode);
}

struct Segment {
  float x1, y1, x2, y2;
};

// Segments like those of one step: verticals, slanted end connections and short horizontals.
constexpr std::array<Segment, 10> kSolidSegments = {{{100.5f, 80, 100.5f, 140},
                                                     {100.5f, 140, 124.7f, 170},
                                                     {124.7f, 170, 149.0f, 140},
                                                     {149.0f, 140, 149.0f, 80},
                                                     {149.0f, 80, 173.2f, 50},
                                                     {173.2f, 50, 197.4f, 80},
                                                     {197.4f, 80, 197.4f, 130},
                                                     {60.0f, 200, 100.0f, 200},
                                                     {300.2f, 90, 340.8f, 120},
                                                     {400.0f, 60, 430.0f, 115}}};

void draw_solid_segments() {
  for (const Segment& s : kSolidSegments) {
    platform::draw_line(s.x1, s.y1, s.x2, s.y2, 15, platform::kPlainLine, 0,
                        kLineFirstPoint | kLineColour);
  }
}

void BM_SolidSegment(benchmark::State& state) {
  enter_graphics_mode();
  for (auto _ : state) {
    draw_solid_segments();
  }
  report_time_per_op(state, kSolidSegments.size());
}
BENCHMARK(BM_SolidSegment);

void BM_DashedSegment(benchmark::State& state) {
  enter_graphics_mode();
  for (auto _ : state) {
    platform::draw_line(212.3f, 140, 236.5f, 250, 12, platform::kPlainLine, 0xFF00,
                        kLineFirstPoint | kLineColour | kLineStyle);
  }
  report_time_per_op(state, 1);
}
BENCHMARK(BM_DashedSegment);

void BM_CircleRadius5(benchmark::State& state) {
  enter_graphics_mode();
  for (auto _ : state) platform::draw_circle(124.7, 336.0, 5, 9, 0, 0, 0, platform::kCircleColour);
  report_time_per_op(state, 1);
}
BENCHMARK(BM_CircleRadius5);

void BM_CircleRadius1(benchmark::State& state) {
  enter_graphics_mode();
  for (auto _ : state) platform::draw_circle(124.7, 336.0, 1, 9, 0, 0, 0, platform::kCircleColour);
  report_time_per_op(state, 1);
}
BENCHMARK(BM_CircleRadius1);

// A dotted slot line from the top of the diagram to its bottom.
void BM_DottedSlotLine(benchmark::State& state) {
  enter_graphics_mode();
  for (auto _ : state) {
    platform::draw_line(84.17f, 20, 84.17f, 320, 3, platform::kPlainLine, 0x8888,
                        kLineFirstPoint | kLineColour | kLineStyle);
  }
  report_time_per_op(state, 1);
}
BENCHMARK(BM_DottedSlotLine);

// The whole drawing of one step: ten solid segments, one dashed segment, a direction circle of
// radius 5 with its dot of radius 1, and a terminal circle of radius 3.
void BM_AnimationStep(benchmark::State& state) {
  enter_graphics_mode();
  for (auto _ : state) {
    draw_solid_segments();
    platform::draw_line(212.3f, 140, 236.5f, 250, 15, platform::kPlainLine, 0xFF00,
                        kLineFirstPoint | kLineColour | kLineStyle);
    platform::draw_circle(124.7, 336.0, 5, 15, 0, 0, 0, platform::kCircleColour);
    platform::draw_circle(124.7, 336.0, 1, 15, 0, 0, 0, platform::kCircleColour);
    platform::draw_circle(100.5, 80.0, 3, 15, 0, 0, 0, platform::kCircleColour);
  }
  report_time_per_op(state, kSolidSegments.size() + 4);
}
BENCHMARK(BM_AnimationStep);

}  // namespace

BENCHMARK_MAIN();
