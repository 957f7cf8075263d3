#include "platform/web/page_services.h"

#include <emscripten/emscripten.h>

namespace ts {
namespace {

// clang-format off
EM_JS(int, ReadNavigatorOnline, (), {
  return (typeof navigator === "undefined" || navigator.onLine !== false) ? 1 : 0;
});

EM_JS(void, OpenWindow, (const char* url), {
  const address = UTF8ToString(url);
  // Checked again here: only the web's own schemes leave the page.
  const lower = address.toLowerCase();
  if (!lower.startsWith("http:" + "//") && !lower.startsWith("https:" + "//")) return;
  const opened = window.open(address, "_blank", "noopener,noreferrer");
  if (opened) opened.opener = null;
});
// clang-format on

}  // namespace

bool PageIsOnline() {
  return ReadNavigatorOnline() != 0;
}

void OpenInNewTab(const std::string& url) {
  OpenWindow(url.c_str());
}

}  // namespace ts
