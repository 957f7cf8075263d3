/*
 * Walks a pool's list once and reports entries that repeat, are the pool's template or belong to a
 * template, changing nothing in the pool.
 */
#include <string>
#include <unordered_map>

#include "platform/validation_report.h"
#include "pool/pool.h"

namespace ts {

void Pool::CheckInvariants(ValidationReport& report) const {
  // Named only for a finding: a healthy frame builds no strings.
  auto structure = [this] { return "pool on '" + gameObject().path() + "'"; };
  const GameObject* original = templateObject.get();
  std::unordered_map<const GameObject*, std::size_t> firstAt;
  for (std::size_t i = 0; i < pooledObjectList.size(); ++i) {
    const GameObject* object = pooledObjectList[i].get();
    if (object == nullptr) continue;
    auto entry = [object, i] { return "entry " + std::to_string(i) + " '" + object->path() + "'"; };
    // emplace leaves the first index in place, so in a list A, B, A, A both entry 2 and entry 3
    // are reported as repeats of entry 0.
    if (auto [at, fresh] = firstAt.emplace(object, i); !fresh) {
      report.Fail(structure(), entry() + " repeats entry " + std::to_string(at->second));
    }
    if (object == original) {
      report.Fail(structure(), entry() + " is its template object");
    } else if (object->isTemplate()) {
      report.Fail(structure(), entry() + " belongs to a template, not to the scene");
    }
  }
}

}  // namespace ts
