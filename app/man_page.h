// The manual page timeseek(6), written in roff from the same flag table as
// --help, so the two never say different things.
#pragma once

#include <string>
#include <string_view>

namespace ts {

std::string ManPage(std::string_view version);

// `text` as roff prints it literally: backslashes and hyphens escaped, and a
// line that would start with a control character ('.' or ') guarded.
std::string RoffEscaped(std::string_view text);

}  // namespace ts
