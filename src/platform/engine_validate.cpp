#include <algorithm>
#include <array>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine.h"
#include "platform/invariant_checks.h"

namespace ts {
namespace {

std::string IdText(ObjectId id) {
  return "{" + std::to_string(id.index) + ", " + std::to_string(id.generation) + "}";
}

}  // namespace

ValidationReport Engine::Validate() const {
  ValidationReport report;
  objects_.CheckInvariants(report);

  // An id that does not lead back to its object makes every Ref to it lie.
  // Names are made only for findings: a healthy frame builds no strings.
  auto checkId = [this, &report](const Object& object, const auto& named) {
    if (objects_.Get(object.id_) != &object) {
      report.Fail("object table", named() + " has id " + IdText(object.id_) +
                                      ", which names another object or none");
    }
  };

  // Storage: every object where its index says, and with it its components.
  constexpr std::array<Hook, 3> kListedHooks{kHookFixedUpdate, kHookUpdate, kHookLateUpdate};
  std::array<std::size_t, 3> withHook{};
  // Sorted once filled, for lookups that never read through a pointer that
  // may dangle (a vector sorts and searches much faster than a hash set grows).
  std::vector<const GameObject*> heldObjects;
  std::vector<const Component*> heldComponents;
  heldObjects.reserve(storage_.size());
  heldComponents.reserve(objects_.liveCount());
  std::size_t parentless = 0;
  std::size_t parented = 0;
  std::size_t listedChildren = 0;
  std::size_t held = 0;
  for (std::size_t i = 0; i < storage_.size(); ++i) {
    const GameObject* object = storage_[i].get();
    if (object == nullptr) {
      report.Fail("storage", "entry " + std::to_string(i) + " is empty");
      continue;
    }
    ++held;
    heldObjects.push_back(object);
    auto named = [object, i] { return "entry " + std::to_string(i) + " '" + object->path() + "'"; };
    if (object->storageIndex_ != i) {
      report.Fail("storage", named() + " records index " + std::to_string(object->storageIndex_));
    }
    if (object->engine_ != this) report.Fail("storage", named() + " belongs to another engine");
    if (object->destroyRequested_) {
      report.Fail("storage", named() + " was destroyed but not swept");
    }
    checkId(*object, [&named] { return "object " + named(); });
    object->CheckInvariants(report);
    if (object->transform_.parent_ != nullptr) {
      ++parented;
    } else if (object->inScene_) {
      ++parentless;
    }
    listedChildren += object->transform_.children_.size();
    for (const auto& owned : object->components_) {
      const Component* component = owned.get();
      if (component == nullptr) continue;  // the object's own check names it
      ++held;
      heldComponents.push_back(component);
      const ComponentType& type = component->type();
      auto componentNamed = [&named, &type] {
        return "component of " + named() + " (" + type.name + ")";
      };
      if (component->destroyRequested_) {
        report.Fail("storage", componentNamed() + " was destroyed but not swept");
      }
      checkId(*component, componentNamed);
      if (object->inScene_) {
        for (std::size_t list = 0; list < kListedHooks.size(); ++list) {
          if (type.Has(kListedHooks[list])) ++withHook[list];
        }
      }
      if (type.checkInvariants != nullptr) type.checkInvariants(*component, report);
    }
  }
  std::sort(heldObjects.begin(), heldObjects.end());
  std::sort(heldComponents.begin(), heldComponents.end());
  // Each child points back at its parent (the object's own check); with the
  // counts equal, each object with a parent is listed by it too.
  if (listedChildren != parented) {
    report.Fail("storage", std::to_string(parented) + " objects have a parent, but parents list " +
                               std::to_string(listedChildren) + " children");
  }
  if (objects_.liveCount() != held) {
    report.Fail("object table", "has " + std::to_string(objects_.liveCount()) +
                                    " live slots, but the engine holds " + std::to_string(held) +
                                    " objects and components");
  }

  // Roots: each parentless scene object once, nothing else.
  std::vector<const GameObject*> listedRoots;
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    const GameObject* root = roots_[i];
    if (!std::binary_search(heldObjects.begin(), heldObjects.end(), root)) {
      report.Fail("roots", "entry " + std::to_string(i) + " points at no object the engine holds");
      continue;
    }
    auto named = [root, i] { return "entry " + std::to_string(i) + " '" + root->path() + "'"; };
    // Roots are few: a linear search is cheap.
    if (std::find(listedRoots.begin(), listedRoots.end(), root) != listedRoots.end()) {
      report.Fail("roots", named() + " is listed twice");
    }
    listedRoots.push_back(root);
    if (!root->inScene_) report.Fail("roots", named() + " is a template object");
    if (root->transform_.parent_ != nullptr) report.Fail("roots", named() + " has a parent");
  }
  if (roots_.size() != parentless) {
    report.Fail("roots", "holds " + std::to_string(roots_.size()) + " objects, but " +
                             std::to_string(parentless) + " scene objects have no parent");
  }

  fixedUpdates_.CheckInvariants(report, "fixed update list", kHookFixedUpdate, heldComponents,
                                withHook[0]);
  updates_.CheckInvariants(report, "update list", kHookUpdate, heldComponents, withHook[1]);
  lateUpdates_.CheckInvariants(report, "late update list", kHookLateUpdate, heldComponents,
                               withHook[2]);

  for (const auto& [type, slot] : contexts_) {
    if (type == std::type_index(typeid(InvariantChecks))) {
      static_cast<const ContextOf<InvariantChecks>&>(*slot).value.Run(report, objects_);
    }
  }
  return report;
}

}  // namespace ts
