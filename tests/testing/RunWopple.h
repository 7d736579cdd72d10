#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "testing/TempDir.h"

namespace wopple::testing {

struct WoppleResult {
  int code;
  std::string output;  // stdout and stderr together
  std::string out;     // standard output alone
  std::string errors;  // standard error alone
};

inline std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the game's program with these arguments (through the shell, so quotes work) and waits for
// it to end; its two streams are kept apart.
inline WoppleResult RunWopple(const std::string& arguments) {
  TempDir streams;
  const std::string command = std::string(WOPPLE_BINARY) + " " + arguments + " >" + (streams / "out").string() +
                              " 2>" + (streams / "err").string();
  const int status = std::system(command.c_str());
  WoppleResult r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", ReadWholeFile(streams / "out"),
                 ReadWholeFile(streams / "err")};
  r.output = r.out + r.errors;
  return r;
}

}  // namespace wopple::testing
