#pragma once
#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace wopple::testing {

struct WoppleResult {
  int code;
  std::string output;  // stdout and stderr together
};

// Runs the game's program with these arguments and waits for it to end.
inline WoppleResult RunWopple(const std::string& arguments) {
  const std::string command = std::string(WOPPLE_BINARY) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace wopple::testing
