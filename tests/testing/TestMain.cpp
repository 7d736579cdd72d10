// The main() of every test binary: the environment the tests expect, then GoogleTest.
#include <gtest/gtest.h>

#include <cstdlib>

// Under AddressSanitizer: stop at the first error. Mesa's software GL driver leaves a few small
// blocks behind at exit, in code built without frame pointers, so the leak checker can neither
// name nor suppress them: binaries that open a GL context keep every check but that one.
extern "C" const char* __asan_default_options() {
#ifdef WOPPLE_GL_TESTS
  return "abort_on_error=1:detect_leaks=0";
#else
  return "abort_on_error=1:detect_leaks=1";
#endif
}

int main(int argc, char** argv) {
  // Defaults only: whatever the caller set wins.
  setenv("WOPPLE_CONTENT", WOPPLE_SOURCE_CONTENT, 0);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
