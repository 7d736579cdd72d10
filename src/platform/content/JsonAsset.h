#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace wopple {

// What a JSON asset reader throws for a value it cannot take; the message names the key.
struct AssetProblem : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads a JSON asset file with `read(json) -> std::shared_ptr<T>`; on any problem returns nullptr
// with the reason in `error` (unreadable, not JSON, or what the reader said).
template <class Read>
std::shared_ptr<void> LoadJsonAsset(const std::filesystem::path& file, std::string& error, Read&& read) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot be read";
    return nullptr;
  }
  try {
    return read(nlohmann::json::parse(in));
  } catch (const nlohmann::json::exception& e) {
    error = std::string("not valid JSON: ") + e.what();
  } catch (const AssetProblem& p) {
    error = p.what();
  }
  return nullptr;
}

}  // namespace wopple
