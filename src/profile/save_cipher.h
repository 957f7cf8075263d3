// The encryption of an AES save file:
//
//   file = IV (16 random bytes) + AES-128-CBC(PKCS #7 padding) of the text
//   key  = PBKDF2-HMAC-SHA1(password as UTF-8, salt = IV, 100 iterations, 16 bytes)
//
// A fresh IV is drawn for every encryption, so the same text never gives the
// same bytes twice. Failures throw SaveError with a reason that names neither
// the password nor the key; the caller adds the file's name.
#pragma once

#include <string>
#include <string_view>

namespace ts {

std::string EncryptSaveText(std::string_view text, std::string_view password);
std::string DecryptSaveText(std::string_view bytes, std::string_view password);

}  // namespace ts
