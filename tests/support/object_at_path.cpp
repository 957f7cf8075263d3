/*
 * Walks the transforms from the engine's roots down, one name per level, without asking whether an
 * object is active. A missing name leaves null, which ends the walk and becomes the exception.
 */
#include "support/object_at_path.h"

#include <algorithm>
#include <stdexcept>

#include "platform/transform.h"

namespace ts::testing {

GameObject& ObjectAt(Engine& engine, const std::string& path) {
  const std::string root = path.substr(0, path.find('/'));
  const Transform* at = nullptr;
  for (GameObject* object : engine.roots()) {
    if (object->name() == root) at = &object->transform();
  }
  for (std::size_t start = root.size() + 1; at != nullptr && start < path.size() + 1;) {
    // The last name has no slash after it, so npos is cut to the path's length.
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string name = path.substr(start, end - start);
    const Transform* next = nullptr;
    for (int i = 0; i < at->childCount(); ++i) {
      if (at->GetChild(i).gameObject().name() == name) next = &at->GetChild(i);
    }
    at = next;
    start = end + 1;
  }
  if (at == nullptr) throw std::runtime_error("no object at " + path);
  return at->gameObject();
}

}  // namespace ts::testing
