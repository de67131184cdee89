#pragma once

#include <algorithm>
#include <optional>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }

    Rect united(const Rect& other) const {
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }
};

/// An affine transform: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    /// The upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const {
        const auto corner = [this](double x, double y) {
            const Point point = apply(Point{x, y});
            return Rect{point.x, point.y, 0, 0};
        };
        return corner(rect.x, rect.y)
            .united(corner(rect.right(), rect.y))
            .united(corner(rect.x, rect.bottom()))
            .united(corner(rect.right(), rect.bottom()));
    }

    /// The transform that applies `inner` first and then this one.
    Matrix operator*(const Matrix& inner) const {
        const Point origin = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// The point that is transformed to `point`; none when the transform flattens the plane.
    std::optional<Point> undo(Point point) const {
        const double determinant = a * d - b * c;
        if (determinant == 0)
            return std::nullopt;
        const Point moved{point.x - tx, point.y - ty};
        return Point{(d * moved.x - c * moved.y) / determinant, (a * moved.y - b * moved.x) / determinant};
    }
};

} // namespace engine
