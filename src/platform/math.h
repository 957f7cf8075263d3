// Math types of the engine (glm) and the Euler-angle convention of every scene.
//
// Axes: x right, y up, z forward (left-handed, as level authors think of a
// diorama: the camera looks along +z). Euler angles are in degrees and applied
// roll (z) first, then pitch (x), then yaw (y): q = yaw * pitch * roll, which
// lets a camera rig be described as "turn around y, then tilt down around x".
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ts {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat kIdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

Quat QuatFromEulerDegrees(Vec3 degrees);
// Angles in [0, 360); pitch in [0, 90] or [270, 360).
Vec3 EulerDegreesFromQuat(Quat rotation);

}  // namespace ts
