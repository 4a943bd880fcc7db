#pragma once

// Bullet, for this module's own sources. Nothing in this folder is included from outside it.

#include <btBulletDynamicsCommon.h>

#include "engine/base/values/math.h"

namespace engine::detail {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }

inline Quaternion FromBullet(const btQuaternion& q) {
  return Quaternion(glm::dquat(q.w(), q.x(), q.y(), q.z()));
}

inline btTransform At(Vector3 position, Quaternion q = {}) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}

inline bool IsFinite(Vector3 v) { return std::isfinite(v.x + v.y + v.z); }

}  // namespace engine::detail
