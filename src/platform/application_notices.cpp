/*
 * Hands queued pause and focus changes to the engine, oldest first.
 */
#include "platform/application_notices.h"

#include <utility>

#include "platform/engine.h"
#include "platform/engine_internal.h"

namespace ts {

void ApplicationNotices::DeliverTo(Engine& engine) {
  // Emptying pending_ first means a notice queued by a handler can't reallocate the vector being
  // walked.
  const std::vector<Notice> notices = std::exchange(pending_, {});
  for (const Notice& notice : notices) {
    if (notice.kind == Kind::kPause) {
      EngineAccess::NotifyApplicationPause(engine, notice.value);
    } else {
      EngineAccess::NotifyApplicationFocus(engine, notice.value);
    }
  }
}

}  // namespace ts
