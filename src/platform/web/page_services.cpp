/*
 * Bridges C++ to the browser through small JavaScript functions, each wrapped by a plain C++ call.
 * Strings cross as UTF-8: inward through a pointer, outward into a buffer the C++ side owns and
 * sizes. The results are read afresh on each call, with nothing cached.
 */
#include "platform/web/page_services.h"

#include <array>
#include <string>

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
EM_JS(void, ReadNavigatorLanguage, (char* out, int size), {
  const tag = (typeof navigator !== "undefined" && typeof navigator.language === "string")
                  ? navigator.language : "";
  stringToUTF8(tag, out, size);
});
// Counts UTF-8 bytes without the terminator, so the caller must add one.
EM_JS(int, ReadPageAddressLength, (), {
  return lengthBytesUTF8(window.location.origin + window.location.pathname);
});
EM_JS(void, ReadPageAddress, (char* out, int size), {
  stringToUTF8(window.location.origin + window.location.pathname, out, size);
});
// clang-format on

}  // namespace

// Anything but an explicit false counts as online, a missing navigator included.
bool PageIsOnline() {
  return ReadNavigatorOnline() != 0;
}

void OpenInNewTab(const std::string& url) {
  OpenWindow(url.c_str());
}

std::string PageLanguage() {
  // A language tag is short ("zh-Hant-TW"); a longer answer is cut, not trusted.
  std::array<char, 36> tag{};
  // The size includes the terminator, leaving at most 35 bytes for the tag.
  ReadNavigatorLanguage(tag.data(), static_cast<int>(tag.size()));
  return std::string(tag.data());
}

}  // namespace ts

namespace ts {

std::string PageAddress() {
  const int length = ReadPageAddressLength();
  // One byte more than the text, for the zero stringToUTF8 writes; the resize below drops it
  // again.
  std::string address(static_cast<std::size_t>(length) + 1, '\0');
  ReadPageAddress(address.data(), length + 1);
  address.resize(static_cast<std::size_t>(length));
  return address;
}

}  // namespace ts
