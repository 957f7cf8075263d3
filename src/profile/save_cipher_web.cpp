// The save cipher in the browser, where OpenSSL is not built: PBKDF2-HMAC-SHA1
// and AES-128-CBC from node-forge, which the page loads before the game (see
// app/web/shell.html). The format is the desktop's, byte for byte (see
// save_cipher.h); the IV comes from the browser's crypto.getRandomValues
// through getentropy.
#include <array>
#include <climits>

#include <emscripten/emscripten.h>
#include <unistd.h>

#include "profile/save_cipher.h"
#include "profile/save_file_system.h"

namespace ts {
namespace {

constexpr int kBlockSize = 16;

// Derives the key from the password and the IV, then encrypts or decrypts
// `input` into `output`. The number of bytes written; -1 when decryption
// fails (wrong password or damaged bytes), -2 when the page has no cipher
// library, -3 when the output does not fit.
// clang-format off
EM_JS(int, RunPageCipher, (int encrypt, const char* password, int passwordSize,
                           const unsigned char* iv, const unsigned char* input, int inputSize,
                           unsigned char* output, int outputCapacity), {
  if (typeof forge === "undefined" || !forge.cipher || !forge.pkcs5) return -2;
  const raw = (pointer, size) => forge.util.binary.raw.encode(HEAPU8.subarray(pointer, pointer + size));
  const salt = raw(iv, 16);
  const key = forge.pkcs5.pbkdf2(raw(password, passwordSize), salt, 100, 16, forge.md.sha1.create());
  const cipher = encrypt ? forge.cipher.createCipher("AES-CBC", key)
                         : forge.cipher.createDecipher("AES-CBC", key);
  cipher.start({iv: salt});
  cipher.update(forge.util.createBuffer(raw(input, inputSize)));
  if (!cipher.finish()) return -1;
  const bytes = forge.util.binary.raw.decode(cipher.output.getBytes());
  if (bytes.length > outputCapacity) return -3;
  HEAPU8.set(bytes, output);
  return bytes.length;
});
// clang-format on

int SizeOrFail(std::size_t size) {
  if (size > static_cast<std::size_t>(INT_MAX - kBlockSize)) {
    throw SaveError("save text too large to encrypt");
  }
  return static_cast<int>(size);
}

// Writes into `output` from `offset` to its end.
int Run(bool encrypt, std::string_view password, const unsigned char* iv, std::string_view input,
        std::string& output, std::size_t offset) {
  const int written =
      RunPageCipher(encrypt ? 1 : 0, password.data(), SizeOrFail(password.size()), iv,
                    reinterpret_cast<const unsigned char*>(input.data()), SizeOrFail(input.size()),
                    reinterpret_cast<unsigned char*>(output.data() + offset),
                    static_cast<int>(output.size() - offset));
  if (written == -2) throw SaveError("the page has no cipher library (node-forge) loaded");
  return written;
}

}  // namespace

std::string EncryptSaveText(std::string_view text, std::string_view password) {
  std::array<unsigned char, kBlockSize> iv{};
  if (getentropy(iv.data(), iv.size()) != 0) throw SaveError("cannot draw a random IV");
  std::string out(static_cast<std::size_t>(kBlockSize + SizeOrFail(text.size()) + kBlockSize),
                  '\0');
  std::copy(iv.begin(), iv.end(), out.begin());
  const int written = Run(true, password, iv.data(), text, out, kBlockSize);
  if (written < 0) throw SaveError("cannot encrypt the save text");
  out.resize(static_cast<std::size_t>(kBlockSize + written));
  return out;
}

std::string DecryptSaveText(std::string_view bytes, std::string_view password) {
  if (bytes.size() < 2 * kBlockSize || bytes.size() % kBlockSize != 0) {
    throw SaveError("not an encrypted save file (" + std::to_string(bytes.size()) +
                    " bytes, not an IV and whole AES blocks)");
  }
  const auto* iv = reinterpret_cast<const unsigned char*>(bytes.data());
  std::string text(bytes.size() - kBlockSize, '\0');
  const int written = Run(false, password, iv, bytes.substr(kBlockSize), text, 0);
  if (written < 0) {
    throw SaveError("cannot decrypt the save file (wrong password or damaged bytes)");
  }
  text.resize(static_cast<std::size_t>(written));
  return text;
}

}  // namespace ts
