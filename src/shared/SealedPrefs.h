#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/PrefStore.h"

namespace wopple {

class Random;

// Integers in the preference store with a keyed MD5 check beside each: for key K the store holds
// K (the value), K + "_encryption_check" (32 lowercase hex digits) and K + "_used_key" (0..2).
// A value whose check does not match reads as the caller's default, as if never stored.
// The three entries of a key are written in one transaction, so no moment leaves a value without
// its check.
class SealedPrefs {
 public:
  // Every write while a Group lives is one transaction with the others (nothing when no store is
  // installed). Groups nest.
  class Group {
   public:
    Group();

   private:
    std::optional<PrefStore::Batch> batch_;
  };

  struct Secrets {
    std::string privateKey;                // 13 lowercase letters
    std::array<std::string, 3> checkKeys;  // 11, 20 and 10 characters
  };

  // Set once at start, before the first read or write.
  static void Install(PrefStore& store, Random& random, Secrets secrets);
  static void Uninstall();
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue);
  // Whether a value is stored under the key, whether its check holds or not.
  static bool Has(const std::string& key);

  // The check text of a value: "int_<private key>_<check key>_<value>".
  static std::string CheckText(std::string_view privateKey, std::string_view checkKey, int value);
  // Lowercase hexadecimal MD5 of the text's bytes.
  static std::string Md5Hex(std::string_view text);
};

}  // namespace wopple
