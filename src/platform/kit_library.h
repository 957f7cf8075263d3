// KitLibrary: kits by name for one reading of a template file. A kit named
// "Person" is the file <assets>/Kits/Person.json; Resources reads it with the
// data-file limit and keeps it until UnloadUnusedAssets (and while a template
// that holds it stays, see resources.h), so the templates loaded in between
// read each kit once.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit.h"

namespace ts {

class Resources;

class KitLibrary {
 public:
  explicit KitLibrary(Resources& resources) : resources_(resources) {}

  // Throws AssetError naming the kit's file (or the name, when it cannot be a
  // file's) and the reason.
  const Kit& Find(std::string_view name);
  // The file a kit of that name is read from.
  std::filesystem::path FileOf(std::string_view name) const;
  // Every kit found so far, for a template to hold.
  std::vector<std::shared_ptr<const Kit>> found() const;

 private:
  Resources& resources_;
  std::map<std::string, std::shared_ptr<const Kit>, std::less<>> found_;
};

// Letters, digits and '_', at most 64 of them: a file's name in one folder.
bool IsKitName(std::string_view name);

}  // namespace ts
