// Vectors, rotations and matrices (GLM's), and the engine's conventions for them. Space is left-handed: x right, y up,
// z away from the viewer.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vantro {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  // GLM's constructor takes w first.
using Matrix4 = glm::mat4;

constexpr float pi = std::numbers::pi_v<float>;

constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// `value` wrapped into 0..`length`.
inline float Repeat(float value, float length) {
    return value - std::floor(value / length) * length;
}

// The zero vector where there is too little to give a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

// These are safe for any float: what does not fit saturates, and NaN gives 0. Rounding takes halves to even.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

// Euler angles are degrees, applied z, then x, then y, and read back in 0..360.
Quaternion FromEuler(const Vector3& degrees);
Vector3 ToEuler(const Quaternion& rotation);

// Scales, then rotates, then moves.
Matrix4 Trs(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

inline Vector3 MultiplyPoint(const Matrix4& matrix, const Vector3& point) {
    return Vector3(matrix * Vector4(point, 1));
}

inline Vector3 MultiplyVector(const Matrix4& matrix, const Vector3& vector) {
    return Vector3(matrix * Vector4(vector, 0));
}

}  // namespace vantro
