// The save cipher on the desktop: OpenSSL's libcrypto (the format is in save_cipher.h).
#include <algorithm>
#include <array>
#include <climits>
#include <memory>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "profile/save_cipher.h"
#include "profile/save_file_system.h"

namespace ts {
namespace {

// This one number is the AES block, the length of the IV and the length of the PBKDF2 salt, and
// decryption finds the cipher text by it.
constexpr int kBlockSize = 16;
constexpr int kKeySize = 16;
// The web cipher passes the same count; if only one of them changed, files written by one could
// not be opened by the other.
constexpr int kIterations = 100;

using Block = std::array<unsigned char, kBlockSize>;

// The derived key, wiped when it goes out of scope.
struct Key {
  std::array<unsigned char, kKeySize> bytes{};
  Key() = default;
  // Not copyable, so no second copy of the key escapes the destructor's wipe; DeriveKey therefore
  // fills a Key through a reference.
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  // OPENSSL_cleanse rather than memset, which a compiler may drop for an object about to die.
  ~Key() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// libcrypto takes lengths as int, so a size is checked here before it is narrowed.
int SizeOrFail(std::size_t size) {
  if (size > static_cast<std::size_t>(INT_MAX - kBlockSize)) {
    throw SaveError("save text too large to encrypt");
  }
  return static_cast<int>(size);
}

// The IV doubles as the salt, so it must be drawn or read from the file before this call, and each
// new IV gives another key.
void DeriveKey(std::string_view password, const unsigned char* iv, Key& key) {
  if (PKCS5_PBKDF2_HMAC(password.data(), SizeOrFail(password.size()), iv, kBlockSize, kIterations,
                        EVP_sha1(), kKeySize, key.bytes.data()) != 1) {
    throw SaveError("cannot derive the encryption key");
  }
}

Context NewContext() {
  Context context(EVP_CIPHER_CTX_new());
  if (!context) throw SaveError("cannot make a cipher context");
  return context;
}

}  // namespace

std::string EncryptSaveText(std::string_view text, std::string_view password) {
  Block iv;
  if (RAND_bytes(iv.data(), kBlockSize) != 1) throw SaveError("cannot draw a random IV");
  Key key;
  DeriveKey(password, iv.data(), key);

  const int size = SizeOrFail(text.size());
  std::string out(static_cast<std::size_t>(kBlockSize + size + kBlockSize), '\0');
  std::copy(iv.begin(), iv.end(), out.begin());
  auto* cipher = reinterpret_cast<unsigned char*>(out.data() + kBlockSize);

  Context context = NewContext();
  int written = 0;
  int last = 0;
  // Update writes the whole blocks, Final the padded last one right behind them; || stops at the
  // first step that fails.
  if (EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.bytes.data(), iv.data()) !=
          1 ||
      EVP_EncryptUpdate(context.get(), cipher, &written, Bytes(text), size) != 1 ||
      EVP_EncryptFinal_ex(context.get(), cipher + written, &last) != 1) {
    throw SaveError("cannot encrypt the save text");
  }
  // The buffer had room for a full block of padding: 20 bytes of text reserve 52, but 16 of IV and
  // 32 of cipher text leave 48.
  out.resize(static_cast<std::size_t>(kBlockSize + written + last));
  return out;
}

std::string DecryptSaveText(std::string_view bytes, std::string_view password) {
  // The IV and at least one block of cipher text (padding always adds one).
  if (bytes.size() < 2 * kBlockSize || bytes.size() % kBlockSize != 0) {
    throw SaveError("not an encrypted save file (" + std::to_string(bytes.size()) +
                    " bytes, not an IV and whole AES blocks)");
  }
  const unsigned char* iv = Bytes(bytes);
  const std::string_view cipher = bytes.substr(kBlockSize);
  Key key;
  DeriveKey(password, iv, key);

  const int size = SizeOrFail(cipher.size());
  std::string text(cipher.size(), '\0');
  auto* plain = reinterpret_cast<unsigned char*>(text.data());
  Context context = NewContext();
  int written = 0;
  int last = 0;
  // Update holds back the last block until Final has checked its padding: for 32 bytes of cipher
  // text it writes 16, and Final adds 0 to 15.
  if (EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.bytes.data(), iv) != 1 ||
      EVP_DecryptUpdate(context.get(), plain, &written, Bytes(cipher), size) != 1) {
    throw SaveError("cannot decrypt the save file");
  }
  // A wrong password usually shows here as bad padding; the blocks already decrypted are wiped
  // before the throw.
  if (EVP_DecryptFinal_ex(context.get(), plain + written, &last) != 1) {
    OPENSSL_cleanse(text.data(), text.size());
    throw SaveError("cannot decrypt the save file (wrong password or damaged bytes)");
  }
  text.resize(static_cast<std::size_t>(written + last));
  return text;
}

}  // namespace ts
