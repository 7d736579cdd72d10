#pragma once
#include <filesystem>

#include "shared/SealedPrefs.h"

namespace wopple {

// Reads config/store.json: the private key (13 lowercase letters) and the three check keys
// (11, 20 and 10 characters: letters, words joined by a space or a hyphen). They never change
// once a build has stored data. Throws ContentError naming the file and the field.
SealedPrefs::Secrets LoadStoreSecrets(const std::filesystem::path& contentRoot);

}  // namespace wopple
