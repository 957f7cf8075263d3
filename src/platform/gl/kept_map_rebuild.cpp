#include "platform/gl/kept_map_rebuild.h"

#include <cstdint>
#include <functional>

namespace ts {

bool KeptMapRebuild::InSlice(const MeshRenderer* renderer, int slice) {
  // Mixed, so that the shares stay near equal whatever the allocator's
  // alignment makes of the addresses.
  const std::uint64_t mixed =
      static_cast<std::uint64_t>(std::hash<const MeshRenderer*>{}(renderer)) *
      0x9E3779B97F4A7C15ull;
  return static_cast<int>((mixed >> 32) % kFrames) == slice;
}

void KeptMapRebuild::Start(const Mat4& target, std::uint64_t generation) {
  active_ = true;
  target_ = target;
  generation_ = generation;
  slice_ = 0;
}

bool KeptMapRebuild::Advance() {
  if (!active_) return false;
  if (++slice_ < kFrames) return false;
  active_ = false;
  return true;
}

}  // namespace ts
