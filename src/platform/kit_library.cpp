/*
 * Looks kits up by name and remembers each one found for as long as the library lives. Find
 * answers from found_ first; a new name must pass IsKitName, have a file and match the name stored
 * in that file before it is added. found() hands out the same kits as shared pointers, in name
 * order.
 */
#include "platform/kit_library.h"

#include <system_error>

#include "platform/resources.h"

namespace ts {
namespace {

constexpr std::string_view kKitFolder = "Kits/";
constexpr std::size_t kMaxKitNameLength = 64;

}  // namespace

bool IsKitName(std::string_view name) {
  if (name.empty() || name.size() > kMaxKitNameLength) return false;
  for (char c : name) {
    const bool letterOrDigit =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!letterOrDigit) return false;
  }
  return true;
}

std::filesystem::path KitLibrary::FileOf(std::string_view name) const {
  return resources_.FileOf(std::string(kKitFolder) + std::string(name));
}

std::vector<std::shared_ptr<const Kit>> KitLibrary::found() const {
  std::vector<std::shared_ptr<const Kit>> kits;
  kits.reserve(found_.size());
  for (const auto& entry : found_) kits.push_back(entry.second);
  return kits;
}

const Kit& KitLibrary::Find(std::string_view name) {
  if (auto it = found_.find(name); it != found_.end()) return *it->second;
  // Checked before the name becomes part of a path: with '/' and '.' ruled out, a name such as
  // "../x" cannot lead out of the folder.
  if (!IsKitName(name)) {
    throw AssetError("'" + std::string(name) +
                     "' is not a kit's name (letters, digits and '_', at most 64)");
  }
  const std::filesystem::path file = FileOf(name);
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    throw AssetError("there is no kit '" + std::string(name) + "' (no file " + file.string() + ")");
  }
  std::shared_ptr<const Kit> kit =
      resources_.Load<Kit>(std::string(kKitFolder) + std::string(name));
  if (kit->name != name) {
    throw AssetError(file.string() + ": the kit is named '" + kit->name + "', not '" +
                     std::string(name) + "' as its file");
  }
  // Stored only after the checks above, so a name that failed is tried afresh next time.
  return *found_.emplace(std::string(name), std::move(kit)).first->second;
}

}  // namespace ts
