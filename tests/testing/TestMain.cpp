// The main() of every test binary: the environment the tests expect, then GoogleTest.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

// Under AddressSanitizer: stop at the first error, and check for leaks at exit.
extern "C" const char* __asan_default_options() { return "abort_on_error=1:detect_leaks=1"; }

int main(int argc, char** argv) {
  // Defaults only: whatever the caller set wins.
  setenv("WOPPLE_CONTENT", WOPPLE_SOURCE_CONTENT, 0);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Sprites drawn by the tests are kept in a cache folder of the tests' own, not the user's.
  setenv("XDG_CACHE_HOME", (std::filesystem::temp_directory_path() / "wopple-tests-cache").c_str(), 0);
#if defined(__SANITIZE_ADDRESS__)
  // Under the sanitizer, Mesa's shader cache is off: the leak check's thread tracer crashed at a
  // test binary's exit in whole-suite runs ("Tracer caught signal 11"), and the cache's writer
  // thread, busy as the binary exits, is the likeliest thread to trip it.
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
