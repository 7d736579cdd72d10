#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/content/ContentJson.h"

namespace wopple {

// What a JSON asset reader throws for a value it cannot take; the message names the key.
struct AssetProblem : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads a JSON asset file with `read(json) -> std::shared_ptr<T>`; on any problem returns nullptr
// with the reason in `error` (unreadable, not JSON, beyond a limit, or what the reader said). The
// reader checks each type before it takes a value and names the key; a type it forgot still
// becomes a problem line rather than a crash.
template <class Read>
std::shared_ptr<void> LoadJsonAsset(const std::filesystem::path& file, std::string& error, Read&& read) {
  const auto j = ReadContentJson(file, error);
  if (!j) return nullptr;
  try {
    return read(*j);
  } catch (const AssetProblem& p) {
    error = p.what();
  } catch (const nlohmann::json::exception& e) {
    error = std::string("a value of the wrong type: ") + e.what();
  }
  return nullptr;
}

}  // namespace wopple
