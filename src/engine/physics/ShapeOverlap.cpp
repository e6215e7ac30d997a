#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/PhysicsInternal.hpp"

namespace engine {
namespace {

// Box2D counts two shapes as overlapping when its distance query finds their skins closer
// than this.
constexpr float kTouch = 10.0f * b2_epsilon;
// Farther than this from that threshold, either way, the plain geometry below decides: the
// distance query errs by float rounding at the field's coordinates, about a millionth.
constexpr float kDoubt = 1e-3f;

enum class Verdict { Apart, Overlap, Unsure };

Verdict judge(float distance, float reach) {
    if (distance > reach + kTouch + kDoubt) return Verdict::Apart;
    if (distance < reach + kTouch - kDoubt) return Verdict::Overlap;
    return Verdict::Unsure;
}

// The largest gap between the cores of `a` and `b` along the edge normals of `a`; `bInA`
// takes `b`'s vertices into `a`'s frame.
float largestGap(const b2PolygonShape& a, const b2PolygonShape& b, const b2Transform& bInA) {
    std::array<b2Vec2, b2_maxPolygonVertices> others{};
    for (int j = 0; j < b.m_count; ++j)
        others[j] = b2Mul(bInA, b.m_vertices[j]);
    float largest = -b2_maxFloat;
    for (int i = 0; i < a.m_count; ++i) {
        float nearest = b2_maxFloat;
        for (int j = 0; j < b.m_count; ++j)
            nearest = std::min(nearest, b2Dot(a.m_normals[i], others[j] - a.m_vertices[i]));
        largest = std::max(largest, nearest);
    }
    return largest;
}

// Two convex polygons: a gap along an edge normal is a lower bound of the cores' distance,
// and cores with no gap along any edge normal of either cross.
Verdict polygons(const b2PolygonShape& a, const b2Transform& xfA, const b2PolygonShape& b,
                 const b2Transform& xfB) {
    const float far = a.m_radius + b.m_radius + kTouch + kDoubt;
    const float gapA = largestGap(a, b, b2MulT(xfA, xfB));
    if (gapA > far) return Verdict::Apart;
    const float gap = std::max(gapA, largestGap(b, a, b2MulT(xfB, xfA)));
    if (gap > far) return Verdict::Apart;
    if (gap < -kDoubt) return Verdict::Overlap;
    return Verdict::Unsure;
}

// The distance from point `p` to the convex polygon `a`, both in `a`'s frame; 0 inside.
// The nearest point lies on an edge that `p` stands in front of.
float distanceTo(const b2PolygonShape& a, b2Vec2 p) {
    bool inside = true;
    float nearest = b2_maxFloat;
    for (int i = 0; i < a.m_count; ++i) {
        const b2Vec2 v = a.m_vertices[i];
        if (b2Dot(a.m_normals[i], p - v) <= 0.0f) continue;
        inside = false;
        const b2Vec2 edge = a.m_vertices[i + 1 < a.m_count ? i + 1 : 0] - v;
        const float along = std::clamp(b2Dot(p - v, edge) / b2Dot(edge, edge), 0.0f, 1.0f);
        nearest = std::min(nearest, b2DistanceSquared(p, v + along * edge));
    }
    return inside ? 0.0f : std::sqrt(nearest);
}

Verdict polygonAndCircle(const b2PolygonShape& a, const b2Transform& xfA, const b2CircleShape& b,
                         const b2Transform& xfB) {
    const b2Vec2 centre = b2MulT(xfA, b2Mul(xfB, b.m_p));
    const float reach = a.m_radius + b.m_radius;
    // The centre's height over an edge is a lower bound of its distance too, and cheaper.
    for (int i = 0; i < a.m_count; ++i) {
        if (b2Dot(a.m_normals[i], centre - a.m_vertices[i]) > reach + kTouch + kDoubt)
            return Verdict::Apart;
    }
    return judge(distanceTo(a, centre), reach);
}

Verdict circles(const b2CircleShape& a, const b2Transform& xfA, const b2CircleShape& b,
                const b2Transform& xfB) {
    return judge(b2Distance(b2Mul(xfA, a.m_p), b2Mul(xfB, b.m_p)), a.m_radius + b.m_radius);
}

Verdict verdict(const b2Shape& a, const b2Transform& xfA, const b2Shape& b,
                const b2Transform& xfB) {
    const bool polygonA = a.GetType() == b2Shape::e_polygon;
    const bool polygonB = b.GetType() == b2Shape::e_polygon;
    const bool circleA = a.GetType() == b2Shape::e_circle;
    const bool circleB = b.GetType() == b2Shape::e_circle;
    if (polygonA && polygonB) {
        return polygons(static_cast<const b2PolygonShape&>(a), xfA,
                        static_cast<const b2PolygonShape&>(b), xfB);
    }
    if (polygonA && circleB) {
        return polygonAndCircle(static_cast<const b2PolygonShape&>(a), xfA,
                                static_cast<const b2CircleShape&>(b), xfB);
    }
    if (circleA && polygonB) {
        return polygonAndCircle(static_cast<const b2PolygonShape&>(b), xfB,
                                static_cast<const b2CircleShape&>(a), xfA);
    }
    if (circleA && circleB) {
        return circles(static_cast<const b2CircleShape&>(a), xfA,
                       static_cast<const b2CircleShape&>(b), xfB);
    }
    return Verdict::Unsure;
}

}  // namespace

bool shapesOverlap(const b2Shape& a, const b2Transform& xfA, const b2Shape& b,
                   const b2Transform& xfB) {
    switch (verdict(a, xfA, b, xfB)) {
        case Verdict::Apart:
            return false;
        case Verdict::Overlap:
            return true;
        case Verdict::Unsure:
            break;
    }
    return b2TestOverlap(&a, 0, &b, 0, xfA, xfB);
}

}  // namespace engine
