#include "app/share_play.h"

#include <exception>

#include "app/command_line.h"
#include "app/game_session.h"
#include "editor/made_level_sharing.h"
#include "locale/localizer.h"
#include "platform/engine.h"
#include "platform/regular_file.h"
#include "share/share_code.h"
#include "share/shared_level.h"

namespace ts {

namespace {

// A made level's own file, as the data folder's levels keep it (made_level.h).
bool IsMadeLevelFile(const std::string& text) {
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  return parsed.is_object() && parsed.contains("madeLevel");
}

}  // namespace

int PrintShareCode(const std::filesystem::path& levelFile, std::FILE* out, std::FILE* err) {
  try {
    const std::string text = ReadRegularFile(levelFile, file_limits::kDataFile);
    // A made level codes as SHARE codes it: its document alone.
    const std::string code =
        IsMadeLevelFile(text) ? MadeLevelShareCode(LevelFromShared(text)) : EncodeShareCode(text);
    std::fprintf(out, "%s\n", code.c_str());
    std::fprintf(err, "timeseek: %s: %zu characters\n", levelFile.string().c_str(), code.size());
    return 0;
  } catch (const FileReadError& error) {
    std::fprintf(err, "timeseek: %s\n", error.what());
  } catch (const std::exception& error) {
    std::fprintf(err, "timeseek: %s: %s\n", levelFile.string().c_str(), error.what());
  }
  return 1;
}

void OpenShareCode(GameSession& game, const std::string& code) {
  game.Step(3);  // the first build has run: the shared level replaces it
  // The game's checks write a made level's code into its level file: the
  // share reader knows level files only (made_level_sharing.h).
  SharedLevel shared =
      ReadSharedLevel(game.engine(), code, ChecksWithMadeLevels(game.engine().resources()));
  if (!shared.level) {
    const Localizer* localizer = FindLocalizer(game.engine());
    const std::optional<std::string> text =
        localizer ? localizer->Text(ShareFaultTextKey(shared.fault)) : std::nullopt;
    throw CommandLineError(text.value_or(std::string(ShareFaultEnglish(shared.fault))) + " (" +
                           shared.reason + ")");
  }
  PlaySharedLevel(game.game(), std::move(shared.level));
  game.Step(3);
}

}  // namespace ts
