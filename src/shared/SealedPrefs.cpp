/*
 * Stores integers with a hash beside each and gives a value back only when the hash, computed
 * again, matches. Install has to come first: before it, and after Uninstall, writes do nothing and
 * reads give the default. SetInt draws one of three check keys and stores its index, which GetInt
 * needs to rebuild the same text.
 */
#include "shared/SealedPrefs.h"

#include <md5.h>
#include <optional>

#include "platform/engine/Random.h"
#include "platform/prefs/PrefStore.h"

namespace wopple {

namespace {
// The store and the random are borrowed and must outlive the installation; the secrets are owned.
struct Installed {
  PrefStore* store;
  Random* random;
  SealedPrefs::Secrets secrets;
};
std::optional<Installed> installed;

const char* kCheckSuffix = "_encryption_check";
const char* kUsedKeySuffix = "_used_key";
}  // namespace

void SealedPrefs::Install(PrefStore& store, Random& random, Secrets secrets) {
  installed = Installed{&store, &random, std::move(secrets)};
}

void SealedPrefs::Uninstall() { installed.reset(); }

std::string SealedPrefs::CheckText(std::string_view privateKey, std::string_view checkKey, int value) {
  return "int_" + std::string(privateKey) + "_" + std::string(checkKey) + "_" + std::to_string(value);
}

std::string SealedPrefs::Md5Hex(std::string_view text) {
  uint8_t digest[MD5_DIGEST_LENGTH];
  MD5_CTX context;
  MD5Init(&context);
  MD5Update(&context, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  MD5Final(digest, &context);
  static const char* kHex = "0123456789abcdef";
  std::string hex;
  for (size_t i = 0; i < MD5_DIGEST_LENGTH; ++i) {
    // High half first, with leading zeros kept: byte 0x0a gives "0a", so 16 bytes make 32 digits.
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 15];
  }
  return hex;
}

SealedPrefs::Group::Group() {
  if (installed) batch_.emplace(*installed->store);
}

void SealedPrefs::SetInt(const std::string& key, int value) {
  if (!installed) return;
  PrefStore& store = *installed->store;
  const Group together;
  store.SetInt(key, value);
  // Draws 0, 1 or 2, an index into the three check keys.
  const int used = installed->random->Range(0, 3);
  store.SetString(key + kCheckSuffix,
                  Md5Hex(CheckText(installed->secrets.privateKey, installed->secrets.checkKeys[static_cast<size_t>(used)], value)));
  store.SetInt(key + kUsedKeySuffix, used);
}

bool SealedPrefs::Has(const std::string& key) { return installed && installed->store->HasKey(key); }

int SealedPrefs::GetInt(const std::string& key, int defaultValue) {
  if (!installed) return defaultValue;
  PrefStore& store = *installed->store;
  // The 0 never reaches the caller for a key that was not stored: its check entry is missing too,
  // so the default is returned below.
  const int value = store.GetInt(key, 0);
  const int used = store.GetInt(key + kUsedKeySuffix, 0);
  // The index comes out of the store, so its range is tested before it picks a check key.
  if (used < 0 || used > 2 || !store.HasKey(key + kCheckSuffix)) return defaultValue;
  const std::string expected =
      Md5Hex(CheckText(installed->secrets.privateKey, installed->secrets.checkKeys[static_cast<size_t>(used)], value));
  return store.GetString(key + kCheckSuffix) == expected ? value : defaultValue;
}

}  // namespace wopple
