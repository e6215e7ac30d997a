/*
 * Small value types for positions, colours and rectangles, passed by value and combined through
 * plain operators. Vec2 turns into Vec3 implicitly, while the way back is the explicit xy().
 * Comparisons are exact, component by component, with no tolerance for rounding.
 */
#pragma once

#include <cmath>

namespace engine {

// A 2D point or direction in world or UI units.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
    Vec2& operator+=(Vec2 b) { return *this = *this + b; }
    [[nodiscard]] float length() const { return std::sqrt(x * x + y * y); }

    static constexpr Vec2 up() { return {0.0f, 1.0f}; }
    static constexpr Vec2 right() { return {1.0f, 0.0f}; }
    static constexpr Vec2 left() { return {-1.0f, 0.0f}; }
};

// A 3D point; z orders sprites (smaller z draws in front) and is otherwise carried along.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float px, float py, float pz = 0.0f) : x(px), y(py), z(pz) {}
    // z becomes 0, so assigning a Vec2 to a Vec3 drops the depth it had; to move something in the
    // plane and keep its depth, add a Vec2 offset instead.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}  // NOLINT(google-explicit-constructor)

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vec3 operator*(float s, Vec3 a) { return a * s; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
    Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    [[nodiscard]] Vec2 xy() const { return {x, y}; }
    // Multiplies component by component: (2, 3, 4) scaled by (1, 2, 0.5) is (2, 6, 2).
    [[nodiscard]] Vec3 scaled(Vec3 s) const { return {x * s.x, y * s.y, z * s.z}; }

    static constexpr Vec3 one() { return {1.0f, 1.0f, 1.0f}; }
};

// An RGBA colour with components in 0..1.
struct Color {
    // The defaults make opaque white.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend bool operator==(Color, Color) = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Black with zero alpha, so it does not compare equal to a transparent white.
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// An axis-aligned rectangle: origin at its lower-left corner, y up.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend bool operator==(Rect, Rect) = default;
    // All four edges count as inside: a rectangle at (0, 0) sized 10 by 5 contains (10, 5). Two
    // rectangles that touch both contain the points of their shared edge, and one with a negative
    // width or height contains nothing.
    [[nodiscard]] bool contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

}  // namespace engine
