/*
 * Builds the table of interface texts from JSON and fills in their placeholders. FromJson checks
 * each entry before storing it and throws on the first that breaks a rule, so a caller gets a
 * whole table or none. Lookups then go through Get, and Format passes its result to
 * FillPlaceholders.
 */
#include "locale/string_table.h"

#include <cctype>
#include <set>
#include <stdexcept>
#include <vector>

namespace ts {
namespace {

constexpr std::size_t kMostPlaceholders = 10;

// The placeholder numbers a text holds: {0} ... {9}.
std::set<int> PlaceholdersIn(std::string_view text) {
  std::set<int> found;
  // A placeholder takes three characters, so the scan stops where fewer are left.
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    if (text[i] == '{' && text[i + 2] == '}' && text[i + 1] >= '0' && text[i + 1] <= '9') {
      found.insert(text[i + 1] - '0');
    }
  }
  return found;
}

std::string TextOf(const nlohmann::json& texts, const std::string& key, std::string_view code) {
  const auto it = texts.find(code);
  if (it == texts.end()) {
    throw std::runtime_error("string '" + key + "' has no \"" + std::string(code) + "\" text");
  }
  // The type is tested first, because get_ref throws an error of its own on a value that is not a
  // string.
  if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
    throw std::runtime_error("string '" + key + "': \"" + std::string(code) +
                             "\" must be a text that is not empty");
  }
  // The data file reader has refused broken UTF-8 already.
  return it->get_ref<const std::string&>();
}

bool IsKey(const std::string& key) {
  if (key.empty() || key.size() > 64) return false;
  for (char c : key) {
    // The cast matters: isalnum is undefined for a negative char, which a UTF-8 byte can be.
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.')) return false;
  }
  return true;
}

}  // namespace

std::string FillPlaceholders(std::string_view text, std::span<const std::string> arguments) {
  const std::span<const std::string> given = arguments;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '0' &&
        text[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(text[i + 1] - '0');
      // A number with no argument stays as written: "STEP {0}/{1}" with only "3" gives "STEP
      // 3/{1}". Inserted text is not scanned again, so braces inside an argument come out
      // unchanged.
      if (n < given.size()) {
        out += given[n];
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

StringTable StringTable::FromJson(const nlohmann::json& document) {
  if (!document.is_object()) throw std::runtime_error("expected an object with \"strings\"");
  const auto strings = document.find("strings");
  if (strings == document.end() || !strings->is_object()) {
    throw std::runtime_error("\"strings\" must be an object of keys");
  }
  StringTable table;
  for (const auto& [key, texts] : strings->items()) {
    if (!IsKey(key)) {
      throw std::runtime_error("'" + key +
                               "' is not a key (letters, digits, '_' and '.', at most 64)");
    }
    if (!texts.is_object()) throw std::runtime_error("string '" + key + "' must be an object");
    // Unknown codes are refused before the texts are read, so a mistyped code is named in the
    // error instead of showing up as a missing text.
    for (const auto& [code, _] : texts.items()) {
      if (code != "en" && code != "zh") {
        throw std::runtime_error("string '" + key + "': unknown language \"" + code +
                                 "\" (the languages are \"en\" and \"zh\")");
      }
    }
    Texts entry{TextOf(texts, key, "en"), TextOf(texts, key, "zh")};
    // Compared as sets: the two languages may order or repeat placeholders differently, but must
    // use the same numbers.
    const std::set<int> english = PlaceholdersIn(entry.english);
    if (english != PlaceholdersIn(entry.chinese)) {
      throw std::runtime_error("string '" + key +
                               "': the \"en\" and \"zh\" texts hold different placeholders");
    }
    if (!english.empty() && *english.rbegin() >= static_cast<int>(kMostPlaceholders)) {
      throw std::runtime_error("string '" + key + "': too many placeholders");
    }
    table.texts_.emplace(key, std::move(entry));
  }
  return table;
}

std::string StringTable::Get(std::string_view key, Language language) const {
  // The map's std::less<> lets it search by string_view without building a string.
  const auto it = texts_.find(key);
  // A key the table lacks is shown as it is: plain to see, and still readable.
  if (it == texts_.end()) return std::string(key);
  return language == Language::kChinese ? it->second.chinese : it->second.english;
}

std::string StringTable::Format(std::string_view key, Language language,
                                std::span<const std::string> arguments) const {
  // A missing key comes back from Get as itself and is filled like any other text.
  return FillPlaceholders(Get(key, language), arguments);
}

}  // namespace ts
