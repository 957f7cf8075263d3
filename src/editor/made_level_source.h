// MadeLevelSource: the editor's own document of a made level (made_level.h),
// carried on the root of the level file that share codes of made levels held
// before they carried the document alone (made_level_sharing.h). Such codes
// are still about: it does nothing in play, and PASTE reads it from the
// decoded file to open the level for editing as its maker left it.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/field_codec.h"

namespace ts {

// A field that keeps its JSON as it stands: the document is checked when it
// is opened (MadeLevel::FromJson), not when the level is built.
template <>
struct FieldCodec<nlohmann::json> {
  static constexpr bool kHasRefs = false;
  static void Read(const nlohmann::json& value, nlohmann::json& out, const LoadContext&) {
    out = value;
  }
};

class MadeLevelSource final : public Component {
 public:
  static constexpr std::string_view kTypeName = "MadeLevelSource";

  nlohmann::json document;

  static void Reflect(TypeBuilder<MadeLevelSource>& type) {
    type.Field("document", &MadeLevelSource::document);
  }
};

}  // namespace ts
