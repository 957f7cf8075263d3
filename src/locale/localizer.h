// Localizer: the language the interface speaks now, and its texts in it.
//
// One lives on the game controller. The profile load sets its language (the
// one the player chose, else the system's) and the settings screen switches
// it; every LocalizedText follows at the end of that frame. Code that shows a
// text of its own (the step counter, the time popup) asks for it by key.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "locale/language.h"
#include "locale/string_table.h"
#include "platform/component.h"
#include "platform/component_type.h"

namespace ts {

class Engine;

class Localizer final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Localizer";

  std::string table = std::string(StringTable::kPath);  // the string table's asset path

  void Awake() override;

  Language language() const { return language_; }
  void SetLanguage(Language language);
  // Counts the switches, so that a text knows it has to follow.
  std::uint32_t version() const { return version_; }

  // The key's text in the language now, with {0}, {1}... filled in; nothing
  // when the table has no such key or could not be read.
  std::optional<std::string> Text(std::string_view key,
                                  std::span<const std::string> arguments = {}) const;

  static void Reflect(TypeBuilder<Localizer>& type) { type.Field("table", &Localizer::table); }

 private:
  std::shared_ptr<const StringTable> strings_;
  Language language_ = Language::kEnglish;
  std::uint32_t version_ = 0;
};

// The scene's localizer; null when it has none (a scene built for a test).
Localizer* FindLocalizer(Engine& engine);

}  // namespace ts
