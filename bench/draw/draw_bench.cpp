// The drawing of one animation step, timed per operation: about ten solid segments of 30 to 60
// pixels, one dashed segment, direction and dot circles of radius 5 and 1, and the dotted slot
// lines of the static diagram. Prints nanoseconds per operation; asserts no time.
#include <benchmark/benchmark.h>

#include <array>

#include "platform/draw/drawing_forms.h"

namespace {

using platform::Circle;
using platform::draw;
using platform::kDashed;
using platform::kDotted;
using platform::Segment;

// Adds the column "time_per_op": seconds per drawing operation, printed with an SI prefix
// (45.3n is 45.3 ns).
void report_time_per_op(benchmark::State& state, size_t ops_per_iteration) {
  state.counters["time_per_op"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * static_cast<double>(ops_per_iteration),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void enter_graphics_mode() {
  platform::set_screen(platform::ScreenMode{9});
}

// Segments like those of one step: verticals, slanted end connections and short horizontals.
constexpr std::array<Segment, 10> kSolidSegments = {{{100.5f, 80, 100.5f, 140, 15},
                                                     {100.5f, 140, 124.7f, 170, 15},
                                                     {124.7f, 170, 149.0f, 140, 15},
                                                     {149.0f, 140, 149.0f, 80, 15},
                                                     {149.0f, 80, 173.2f, 50, 15},
                                                     {173.2f, 50, 197.4f, 80, 15},
                                                     {197.4f, 80, 197.4f, 130, 15},
                                                     {60.0f, 200, 100.0f, 200, 15},
                                                     {300.2f, 90, 340.8f, 120, 15},
                                                     {400.0f, 60, 430.0f, 115, 15}}};

void draw_solid_segments() {
  for (const Segment& segment : kSolidSegments) draw(segment);
}

void BM_SolidSegment(benchmark::State& state) {
  enter_graphics_mode();
  for (auto _ : state) {
    draw_solid_segments();
  }
  report_time_per_op(state, kSolidSegments.size());
}
BENCHMARK(BM_SolidSegment);

// One shape drawn over and over.
template <typename Shape>
void BM_Shape(benchmark::State& state, Shape shape) {
  enter_graphics_mode();
  for (auto _ : state) draw(shape);
  report_time_per_op(state, 1);
}
BENCHMARK_CAPTURE(BM_Shape, DashedSegment, Segment{212.3f, 140, 236.5f, 250, 12, kDashed});
BENCHMARK_CAPTURE(BM_Shape, CircleRadius5, Circle{124.7, 336.0, 5, 9});
BENCHMARK_CAPTURE(BM_Shape, CircleRadius1, Circle{124.7, 336.0, 1, 9});
// A dotted slot line from the top of the diagram to its bottom.
BENCHMARK_CAPTURE(BM_Shape, DottedSlotLine, Segment{84.17f, 20, 84.17f, 320, 3, kDotted});

// The whole drawing of one step: ten solid segments, one dashed segment, a direction circle of
// radius 5 with its dot of radius 1, and a terminal circle of radius 3.
void BM_AnimationStep(benchmark::State& state) {
  enter_graphics_mode();
  for (auto _ : state) {
    draw_solid_segments();
    draw(Segment{212.3f, 140, 236.5f, 250, 15, kDashed});
    draw(Circle{124.7, 336.0, 5, 15});
    draw(Circle{124.7, 336.0, 1, 15});
    draw(Circle{100.5, 80.0, 3, 15});
  }
  report_time_per_op(state, kSolidSegments.size() + 4);
}
BENCHMARK(BM_AnimationStep);

}  // namespace

BENCHMARK_MAIN();
