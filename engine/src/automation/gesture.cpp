/*
 * Expands gestures into lists of touch steps: a Down, the moves, and an Up where the last step
 * was. A drag spaces its moves evenly by length along a path. A rub first approaches its target in
 * a straight line, then swings from side to side across it.
 */
#include "gesture.hpp"

namespace engine {
namespace {

constexpr int kRubApproachMoves = 10;
constexpr double kRubSwing = 8;

Vec2 lerp(Vec2 a, Vec2 b, double f) { return a + (b - a) * f; }

// The point a fraction 0..1 of the way along the polyline, by length.
Vec2 along(const std::vector<Vec2>& path, double fraction) {
  double total = 0;
  for (std::size_t i = 1; i < path.size(); ++i) total += (path[i] - path[i - 1]).length();
  // A single point or repeated equal points have no length to divide by. The path must hold at
  // least one point.
  if (total == 0) return path.back();
  double remaining = fraction * total;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const double segment = (path[i] - path[i - 1]).length();
    // On (0,0), (10,0), (10,30) a fraction of 0.5 means 20 of 40: the first segment uses 10, and
    // the rest is a third of the second, giving (10,10). Zero-length segments are skipped, as they
    // would divide by zero.
    if (remaining <= segment && segment > 0) return lerp(path[i - 1], path[i], remaining / segment);
    remaining -= segment;
  }
  // Rounding can leave a tiny remainder past the last segment.
  return path.back();
}

}  // namespace

std::vector<TouchStep> tapSteps(Vec2 point) {
  return {{TouchStep::Phase::Down, point}, {TouchStep::Phase::Up, point}};
}

std::vector<TouchStep> dragSteps(const std::vector<Vec2>& path, int moves, bool release) {
  std::vector<TouchStep> steps{{TouchStep::Phase::Down, path.front()}};
  // Counting from 1 skips the start, which Down already holds, and puts the last move on the
  // path's end.
  for (int i = 1; i <= moves; ++i) steps.push_back({TouchStep::Phase::Move, along(path, double(i) / moves)});
  if (release) steps.push_back({TouchStep::Phase::Up, steps.back().point});
  return steps;
}

std::vector<TouchStep> rubSteps(Vec2 from, Vec2 on, int moves) {
  std::vector<TouchStep> steps{{TouchStep::Phase::Down, from}};
  for (int i = 1; i <= kRubApproachMoves; ++i) {
    steps.push_back({TouchStep::Phase::Move, lerp(from, on, double(i) / kRubApproachMoves)});
  }
  for (int i = 0; i < moves; ++i) {
    const double dx = i % 2 == 0 ? -kRubSwing : kRubSwing;
    steps.push_back({TouchStep::Phase::Move, {on.x + dx, on.y}});
  }
  steps.push_back({TouchStep::Phase::Up, steps.back().point});
  return steps;
}

}  // namespace engine
