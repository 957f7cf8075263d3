// KitShape: what the editor needs to know of a kit to place it and to write
// it into a level: the box its parts fill when it stands unturned at size 1
// (for its collider, and for standing other kits on it), and the slot the
// palette colours (the one most of its meshes take) with the paths of the
// parts that show that slot (for keyed colour changes).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace ts {

class Resources;

struct KitShape {
  std::string name;
  std::string category;
  Vec3 boundsMin{0.0f};
  Vec3 boundsMax{0.0f};
  std::string mainSlot;                // empty for a kit without slots
  Vec4 mainSlotColor{1.0f};            // the kit's own colour of that slot
  std::vector<std::string> mainParts;  // paths below the placed object

  Vec3 centre() const { return (boundsMin + boundsMax) * 0.5f; }
  Vec3 size() const { return boundsMax - boundsMin; }
};

// Reads the kit (and the kits it places) through `resources`; throws
// AssetError naming the kit's file and the reason.
KitShape ShapeOfKit(Resources& resources, std::string_view kit);

// Every kit of the assets' Kits folder by name, sorted by category and then
// name; files that do not read as kits are left out.
std::vector<KitShape> KitShelf(Resources& resources);

}  // namespace ts

namespace ts {

// Shapes read once each, for the writer (level_writer.h) to ask by name.
class KitShapeCache {
 public:
  explicit KitShapeCache(Resources& resources) : resources_(resources) {}
  // Throws AssetError for a kit that is not there.
  const KitShape& Of(std::string_view kit);

 private:
  Resources& resources_;
  std::map<std::string, KitShape, std::less<>> shapes_;
};

}  // namespace ts
