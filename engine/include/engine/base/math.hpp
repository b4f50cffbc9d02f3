/*
 * Small value types for 2D geometry and colour, copied freely and sharing no state. Points and
 * sizes build rectangles, and an affine transform maps points directly and rectangles through
 * their corners. Transforms chain by multiplication, and the inverse carries a result back to
 * where it came from.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// Design-space points: origin bottom-left, y up.
struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  // Exact comparison of doubles: results reached by different arithmetic may differ in the last
  // bits.
  constexpr bool operator==(const Vec2&) const = default;
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  double length() const { return std::hypot(x, y); }
};

struct Size {
  double width = 0;
  double height = 0;
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin;
  Size size;

  constexpr double minX() const { return origin.x; }
  constexpr double minY() const { return origin.y; }
  // With a negative width this lies left of minX(), and contains() then rejects every point.
  constexpr double maxX() const { return origin.x + size.width; }
  constexpr double maxY() const { return origin.y + size.height; }
  constexpr double midX() const { return origin.x + size.width / 2; }
  constexpr double midY() const { return origin.y + size.height / 2; }
  constexpr Vec2 centre() const { return {midX(), midY()}; }
  // Edges included, as touch hit tests expect.
  constexpr bool contains(Vec2 p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
  constexpr bool intersects(const Rect& o) const {
    // Apart on either axis means no overlap; the strict comparisons make rectangles that only
    // share an edge or corner intersect.
    return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
  }
  constexpr bool operator==(const Rect&) const = default;
};

// 2D affine transform: [a c tx; b d ty; 0 0 1] applied to column vectors.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine identity() { return {}; }
  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // (*this) * o: apply o first, then this.
  constexpr Affine operator*(const Affine& o) const {
    // Order matters: a move by 10 times a scale by 2 takes x = 3 to 16, the reverse product to 26.
    return {a * o.a + c * o.b,         b * o.a + d * o.b,         a * o.c + c * o.d,
            b * o.c + d * o.d,         a * o.tx + c * o.ty + tx,  b * o.tx + d * o.ty + ty};
  }
  constexpr Affine inverse() const {
    const double det = a * d - b * c;
    // A transform that flattens the plane has no inverse; the all-zero result sends every point to
    // the origin instead of dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is undone after the linear part is inverted: scale 2 with tx 10 gives scale 0.5
    // with tx -5, so 30 returns to 10.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Axis-aligned box around the transformed rectangle.
  Rect applyToRect(const Rect& r) const {
    // All four corners are needed, since a rotation can make any of them the extreme: a 4 by 2
    // rectangle at the origin, turned 90 degrees anticlockwise, gives origin (-2, 0) and size 2 by
    // 4.
    const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                       apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
    double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
      x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
      y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
    }
    return {{x0, y0}, {x1 - x0, y1 - y0}};
  }
};

struct Color {
  // Opaque white unless set.
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color&) const = default;
};

constexpr double kPi = 3.14159265358979323846;
constexpr double degreesToRadians(double deg) { return deg * kPi / 180.0; }

}  // namespace engine
