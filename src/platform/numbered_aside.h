// MoveAsideNumbered: keeps a file that cannot be used under a new name beside
// it, "<file><stem><n>" with the lowest n not taken (".damaged-1",
// ".damaged-2", ...), so that every copy kept aside stays.
//
// The move never replaces a file: it links the new name (which fails when the
// name is taken) and then unlinks the old one. Where the file system has no
// hard links (the browser's), it checks the name and renames instead.
#pragma once

#include <filesystem>
#include <string_view>

namespace ts {

// Returns the new name; throws std::system_error naming the file when it
// cannot be moved or every name up to the limit is taken.
std::filesystem::path MoveAsideNumbered(const std::filesystem::path& file, std::string_view stem);

}  // namespace ts
