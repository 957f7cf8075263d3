// What the page itself knows: whether the browser is online, its own address,
// and opening an address in a new tab. Only the web backend includes this.
#pragma once

#include <string>

namespace ts {

// navigator.onLine: false only when the browser knows it has no network.
bool PageIsOnline();
// Opens `url` in a new tab with no way back to this page (noopener). Only
// http and https addresses reach here (Application::OpenURL checks them).
void OpenInNewTab(const std::string& url);
// navigator.language ("zh-CN"); empty when the browser does not say.
std::string PageLanguage();
// The page's address without its query or fragment: location's origin and path.
std::string PageAddress();

}  // namespace ts
