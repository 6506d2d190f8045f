#pragma once
// Rect: an axis-aligned 2D rectangle by its corner (x, y) and size (width, height), y up.
//
// Contains includes the min edges and excludes the max edges, so rectangles that tile a
// plane claim each point once. A negative width or height is kept as given; the
// allowInverse overloads treat such a rectangle as its flipped, positive-size equivalent.

#include "platform/math/mathf.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  static const Rect zero;

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {xMin(), yMin()}; }
  Vector2 max() const { return {xMax(), yMax()}; }
  Vector2 position() const { return {x, y}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }

  // Edge setters keep the opposite edge where it is.
  void SetXMin(float v) { float oldMax = xMax(); x = v; width = oldMax - x; }
  void SetYMin(float v) { float oldMax = yMax(); y = v; height = oldMax - y; }
  void SetXMax(float v) { width = v - x; }
  void SetYMax(float v) { height = v - y; }
  void SetCenter(Vector2 c) { x = c.x - width / 2.0f; y = c.y - height / 2.0f; }
  void SetPosition(Vector2 p) { x = p.x; y = p.y; }
  void SetSize(Vector2 s) { width = s.x; height = s.y; }

  bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  bool Contains(Vector3 p) const { return Contains(Vector2(p)); }
  bool Contains(Vector3 p, bool allowInverse) const {
    return allowInverse ? OrderMinMax(*this).Contains(p) : Contains(p);
  }
  // True when the interiors share area (touching edges do not overlap).
  bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
  bool Overlaps(const Rect& o, bool allowInverse) const {
    return allowInverse ? OrderMinMax(*this).Overlaps(OrderMinMax(o)) : Overlaps(o);
  }

  // Point at normalised coordinates (0..1 each, clamped) inside the rectangle, and back.
  static Vector2 NormalizedToPoint(const Rect& r, Vector2 n) {
    return {Mathf::Lerp(r.x, r.xMax(), n.x), Mathf::Lerp(r.y, r.yMax(), n.y)};
  }
  static Vector2 PointToNormalized(const Rect& r, Vector2 p) {
    return {Mathf::InverseLerp(r.x, r.xMax(), p.x), Mathf::InverseLerp(r.y, r.yMax(), p.y)};
  }

  friend bool operator==(const Rect&, const Rect&) = default;

 private:
  static Rect OrderMinMax(Rect r) {
    if (r.width < 0.0f) { r.x += r.width; r.width = -r.width; }
    if (r.height < 0.0f) { r.y += r.height; r.height = -r.height; }
    return r;
  }
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace platform
