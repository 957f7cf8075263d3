// Pool: hands out copies of one template object and reuses them, so that
// objects which come and go often are not made and destroyed each time.
//
// An object's own active flag is the whole protocol: a pooled object is in use
// while its flag is on and free while it is off. A user gives an object back by
// deactivating it (an object whose own flag is on under an inactive parent is
// still in use). Objects are made only on demand, up to maxCount; a trim
// routine destroys free objects, oldest first, every `interval` seconds until
// the pool is back down to prepareCount entries. Nothing is made in advance.
//
// Entries whose objects were destroyed elsewhere are dropped, without failing,
// by GetInstance, by every trim (RemoveObject) and by the disable hook.
//
// A copy of a pool (Instantiate) takes its settings only; the objects stay
// with the pool that made them. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/component_registry.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace ts {

#ifdef TIMESEEK_VALIDATE
class ValidationReport;
#endif

class Pool final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Pool";
  // Scene files set templateObject, maxCount, prepareCount and interval.
  static void Reflect(TypeBuilder<Pool>& type);

  Pool() = default;
  Pool(const Pool& other);

  // The object every pooled object copies; a pool without one is a fault of the scene.
  Ref<GameObject> templateObject;
  // Cap on the number of entries in pooledObjectList.
  std::uint16_t maxCount = 30;
  // Number of entries a trim pass leaves.
  std::uint16_t prepareCount = 5;

 private:
  // Seconds between trim passes; 0: no trimming.
  std::uint8_t interval = 10;
  // The entry the disable hook is handling.
  Ref<GameObject> currentObject;

 public:
  // Every object the pool made and still owns, oldest first.
  std::vector<Ref<GameObject>> pooledObjectList;

 private:
  // The pause between trim passes, made once by Start.
  std::optional<WaitForSeconds> trimWait;

 public:
  // A free object, switched on and left where it is; else a new copy of the
  // template, made at the template's stored position and rotation and put
  // under `parent` (may be null: the top level) keeping its world pose; null
  // when nothing is free and maxCount entries exist.
  GameObject* GetInstance(Transform* parent);
  // The same under this pool's own object.
  GameObject* GetInstance();
  // Destroys free objects, oldest first, until at most `keep` entries remain or
  // none is free. Objects in use are never destroyed.
  void RemoveObject(std::int32_t keep);

  std::uint8_t Interval() const { return interval; }
  // A new value restarts the trim routine of an active pool (its first pass
  // runs at once; 0 stops trimming). The pause between passes stays what it
  // was when the pool started.
  void SetInterval(std::uint8_t value);

#ifdef TIMESEEK_VALIDATE
  // Each live entry a scene object, listed once and never the template: a
  // repeated entry would be handed out twice, the template copied from itself.
  // Destroyed entries may stay until the next hand-out or trim drops them, and
  // the list may exceed a maxCount lowered after it filled.
  void CheckInvariants(ValidationReport& report) const;
#endif

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Routine TrimRoutine();
  void DropDestroyedEntries();
};

void RegisterPoolComponents(ComponentRegistry& registry);

}  // namespace ts
