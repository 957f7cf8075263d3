// StringTable: every text the interface shows, in each of its languages, kept
// as data (assets/Text/Strings.json):
//
//   {"strings": {"menu": {"en": "MENU", "zh": "菜单"},
//                "step": {"en": "STEP {0}/{1}", "zh": "第 {0}/{1} 步"}}}
//
// Every key has a text in every language, and the texts of one key hold the
// same placeholders ({0}, {1}...), so that no language can show a key, an
// empty label or a stray brace. A table that breaks this does not load.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "locale/language.h"

namespace ts {

class StringTable {
 public:
  static constexpr std::string_view kPath = "Text/Strings";

  static StringTable FromJson(const nlohmann::json& document);

  bool Contains(std::string_view key) const { return texts_.find(key) != texts_.end(); }
  // The key's text in `language`; the key itself when the table has no such key.
  std::string Get(std::string_view key, Language language) const;
  // Get with {0}, {1}... replaced by the arguments in turn.
  std::string Format(std::string_view key, Language language,
                     std::span<const std::string> arguments) const;

  std::size_t size() const { return texts_.size(); }

 private:
  struct Texts {
    std::string english;
    std::string chinese;
  };
  std::map<std::string, Texts, std::less<>> texts_;
};

// `text` with {0}, {1}... replaced by the arguments in turn; other braces stay.
std::string FillPlaceholders(std::string_view text, std::span<const std::string> arguments);

}  // namespace ts
