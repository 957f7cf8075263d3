/*
 * Measures a kit from its JSON: the box it fills and the colour slot that takes up most of it.
 * ShapeOfKit finds the kit in the library and reads it twice: once expanded, so that the kits it
 * places count towards the bounds, and once as written, where colours still carry their slot
 * names. KitShelf does this for the kit files in the folder and sorts the results, while
 * KitShapeCache does it at the first request for a kit and keeps the answer.
 */
#include "editor/kit_shape.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "platform/kit.h"
#include "platform/kit_expansion.h"
#include "platform/kit_library.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace ts {
namespace {

using Json = nlohmann::json;

Vec3 ReadVec3(const Json& object, const char* key, Vec3 otherwise) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_array() || it->size() != 3) return otherwise;
  return Vec3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
}

// Scale applies first, then rotation, then position, so a part's own scale does not stretch its
// offset.
Mat4 LocalMatrix(const Json& object) {
  const Vec3 position = ReadVec3(object, "position", Vec3(0.0f));
  const Vec3 rotation = ReadVec3(object, "rotation", Vec3(0.0f));
  const Vec3 scale = ReadVec3(object, "scale", Vec3(1.0f));
  Mat4 m = glm::translate(Mat4(1.0f), position);
  m = m * glm::mat4_cast(QuatFromEulerDegrees(rotation));
  return glm::scale(m, scale);
}

const Json* MeshOf(const Json& object) {
  const auto components = object.find("components");
  if (components == object.end() || !components->is_array()) return nullptr;
  for (const Json& component : *components) {
    if (component.value("type", "") == "MeshRenderer") return &component;
  }
  return nullptr;
}

// The bounds start inside out, so the first corner met replaces both ends; if no mesh is met, low
// stays above high, which ShapeOfKit tests for.
struct Walk {
  Vec3 low{std::numeric_limits<float>::max()};
  Vec3 high{std::numeric_limits<float>::lowest()};
  std::map<std::string, std::vector<std::string>> partsBySlot;

  // `path` is the part's path below the placed object ("" for the object).
  void Visit(const Json& object, const Mat4& parent, const std::string& path) {
    const Mat4 world = parent * LocalMatrix(object);
    if (object.value("active", true) == false) return;  // hidden parts (a lit pose's lights)
    if (MeshOf(object) != nullptr) {
      // Each mesh is measured as a unit cube about its origin. The bits of corner pick the signs:
      // 5 (binary 101) is (0.5, -0.5, 0.5).
      for (int corner = 0; corner < 8; ++corner) {
        const Vec4 local((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                         (corner & 4) ? 0.5f : -0.5f, 1.0f);
        const Vec3 point(world * local);
        low = glm::min(low, point);
        high = glm::max(high, point);
      }
    }
    const auto children = object.find("children");
    if (children == object.end() || !children->is_array()) return;
    for (const Json& child : *children) {
      const std::string name = child.value("name", "");
      Visit(child, world, path.empty() ? name : path + "/" + name);
    }
  }
};

// The slot whose meshes fill the most room in the kit's own parts (not in
// the kits it places, whose colours it passes on by other names): what a
// player sees as the kit's colour, the walls of a house rather than its
// windows.
struct SlotUse {
  float volume = 0.0f;
  std::vector<std::string> parts;
};

void MeasureSlots(const Json& part, const Mat4& parent, const std::string& path,
                  std::map<std::string, SlotUse>& slots) {
  const Mat4 world = parent * LocalMatrix(part);
  if (const Json* mesh = MeshOf(part)) {
    if (const auto color = mesh->find("color"); color != mesh->end() && color->is_string()) {
      SlotUse& use = slots[color->get<std::string>()];
      // The determinant is the volume a unit cube has after the transform: scales 2, 3 and 0.5
      // give 3. A mirrored part's is negative, hence the absolute value.
      use.volume += std::abs(glm::determinant(Mat4(world)));
      use.parts.push_back(path);
    }
  }
  if (part.contains("kit")) return;
  const auto children = part.find("children");
  if (children == part.end() || !children->is_array()) return;
  for (const Json& child : *children) {
    const std::string name = child.value("name", child.value("kit", ""));
    MeasureSlots(child, world, path + "/" + name, slots);
  }
}

}  // namespace

KitShape ShapeOfKit(Resources& resources, std::string_view kitName) {
  KitLibrary library(resources);
  const Kit& kit = library.Find(kitName);
  KitShape shape;
  shape.name = kit.name;
  shape.category = kit.category;

  Json placement{{"name", "Shape"},
                 {"children", Json::array({Json{{"kit", kit.name}, {"name", "K"}}})}};
  const std::string source = library.FileOf(kitName).string();
  const Json expanded = WithKitsExpanded(std::move(placement), resources, source);
  Walk walk;
  walk.Visit(expanded["children"][0], Mat4(1.0f), "");
  if (walk.low.x <= walk.high.x) {
    shape.boundsMin = walk.low;
    shape.boundsMax = walk.high;
  }

  std::map<std::string, SlotUse> slots;
  for (const Json& part : kit.children) {
    // The path starts at the part's own name with no leading slash, so it is relative to the
    // placed kit.
    MeasureSlots(part, Mat4(1.0f), part.value("name", part.value("kit", "")), slots);
  }
  float most = 0.0f;
  for (auto& [slot, use] : slots) {
    // Colour names that are not slots of this kit are passed over. A tie stays with the first slot
    // in name order, and a slot whose parts have no volume is never chosen.
    if (!kit.slots.contains(slot) || use.volume <= most) continue;
    most = use.volume;
    shape.mainSlot = slot;
    shape.mainParts = use.parts;
  }
  if (!shape.mainSlot.empty()) {
    const Json& rgba = kit.slots.find(shape.mainSlot)->second;
    shape.mainSlotColor = Vec4(rgba[0].get<float>(), rgba[1].get<float>(), rgba[2].get<float>(),
                               rgba[3].get<float>());
  }
  return shape;
}

std::vector<KitShape> KitShelf(Resources& resources) {
  std::vector<KitShape> shelf;
  std::error_code error;
  const std::filesystem::path folder = resources.root() / "Kits";
  // With the error code passed, a folder that cannot be opened gives an empty shelf instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    try {
      shelf.push_back(ShapeOfKit(resources, name));
    } catch (const std::exception&) {
      continue;  // the game's own kits are checked by their tests; a stray file is no kit
    }
  }
  // Directory order is unspecified, so the shelf's order has to come from this sort.
  std::sort(shelf.begin(), shelf.end(), [](const KitShape& a, const KitShape& b) {
    return a.category != b.category ? a.category < b.category : a.name < b.name;
  });
  return shelf;
}

}  // namespace ts

namespace ts {

const KitShape& KitShapeCache::Of(std::string_view kit) {
  if (const auto it = shapes_.find(kit); it != shapes_.end()) return it->second;
  // The shape is worked out before anything is stored, so a kit that throws leaves no entry and is
  // tried again at the next call.
  return shapes_.emplace(std::string(kit), ShapeOfKit(resources_, kit)).first->second;
}

}  // namespace ts
