// ProfileSettings: how the save store treats one save file. Everything but the
// encryption and its password is the store's default (plain JSON text).
//
// The password is the game's setting; nothing prints it (this type has no
// output operator on purpose).
#pragma once

#include <string>

namespace ts {

struct ProfileSettings {
  enum class Encryption { kNone, kAes };

  Encryption encryption = Encryption::kNone;
  std::string password;
};

}  // namespace ts
