// TargetClue: the written clue of one target, shown with its picture, in each
// language. A clue reasons rather than describes ("the cat that naps after
// lunch"). In a level file, beside the targets:
//   "clues": [{"en": "the cat that naps after lunch", "zh": "午饭后打盹的猫"}, ...]
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "locale/language.h"
#include "platform/field_codec.h"

namespace ts {

struct TargetClue {
  std::string en;
  std::string zh;

  const std::string& In(Language language) const { return language == Language::kChinese ? zh : en; }
};

template <>
struct FieldCodec<TargetClue> {
  static constexpr bool kHasRefs = false;
  static void Read(const nlohmann::json& value, TargetClue& out, const LoadContext&) {
    if (!value.is_object()) throw FieldError("expected {\"en\": ..., \"zh\": ...}");
    for (const char* code : {"en", "zh"}) {
      const auto it = value.find(code);
      if (it == value.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
        throw FieldError(std::string("the clue needs a \"") + code + "\" text");
      }
    }
    out.en = value["en"].get<std::string>();
    out.zh = value["zh"].get<std::string>();
  }
};

}  // namespace ts
