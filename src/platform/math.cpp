/*
 * Converts between Euler angles in degrees and quaternions, wrapping the angles it gives back.
 */
#include "platform/math.h"

#include <cmath>

namespace ts {
namespace {

float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // Adding 360 to a tiny negative such as -0.000001 rounds to exactly 360 in a float, which must
  // become 0.
  if (wrapped >= 360.0f) wrapped = 0.0f;
  return wrapped;
}

}  // namespace

Quat QuatFromEulerDegrees(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat pitch = glm::angleAxis(r.x, Vec3(1, 0, 0));
  const Quat yaw = glm::angleAxis(r.y, Vec3(0, 1, 0));
  const Quat roll = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return glm::normalize(yaw * pitch * roll);
}

Vec3 EulerDegreesFromQuat(Quat rotation) {
  // m = Ry * Rx * Rz; glm matrices are indexed [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  auto at = [&m](int row, int column) { return m[column][row]; };
  // Rounding can push the value just past 1, where asin gives NaN.
  const float sinPitch = glm::clamp(-at(1, 2), -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw;
  float roll;
  if (std::abs(sinPitch) < 0.9999f) {
    yaw = std::atan2(at(0, 2), at(2, 2));
    roll = std::atan2(at(1, 0), at(1, 1));
  } else {  // gimbal lock: put all of the turn into yaw
    // At pitch 90 only yaw minus roll can be told: yaw 30 with roll 10 comes back as yaw 20, roll
    // 0.
    yaw = std::atan2(-at(2, 0), at(0, 0));
    roll = 0.0f;
  }
  return Vec3(WrapDegrees(glm::degrees(pitch)), WrapDegrees(glm::degrees(yaw)),
              WrapDegrees(glm::degrees(roll)));
}

}  // namespace ts
