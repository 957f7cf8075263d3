#include "platform/application_notices.h"

#include <utility>

#include "platform/engine.h"

namespace ts {

void ApplicationNotices::DeliverTo(Engine& engine) {
  const std::vector<Notice> notices = std::exchange(pending_, {});
  for (const Notice& notice : notices) {
    if (notice.kind == Kind::kPause) {
      engine.NotifyApplicationPause(notice.value);
    } else {
      engine.NotifyApplicationFocus(notice.value);
    }
  }
}

}  // namespace ts
