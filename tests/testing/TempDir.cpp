/*
 * Makes a uniquely named temporary folder for a test and removes it with its contents on
 * destruction.
 */
#include "testing/TempDir.h"

#include <random>
#include <system_error>
#include <unistd.h>

namespace wopple::testing {

TempDir::TempDir() {
  std::random_device rd;
  for (;;) {
    path_ = std::filesystem::temp_directory_path() /
            ("wopple-test-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
    std::error_code ec;
    // A name already taken gives false, and the loop then draws another.
    if (std::filesystem::create_directory(path_, ec)) return;
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace wopple::testing
