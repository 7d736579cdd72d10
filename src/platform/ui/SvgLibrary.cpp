/*
 * Opens librsvg at run time and fills a table of function pointers, once per process. Svg() runs
 * Open() under a once flag and keeps its result, so a failure is remembered and its reason handed
 * to each later caller, with no second try. SvgLibraryVersion() only looks at the library files on
 * disk and loads nothing.
 */
#include "platform/ui/SvgLibrary.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>

namespace wopple {

namespace {

struct Opened {
  SvgLibrary library;
  std::string error;  // empty when opened
};

Opened Open() {
  Opened o;
  // librsvg's soname; cairo and GLib are found through its own dependencies.
  void* handle = dlopen("librsvg-2.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    o.error = std::string("cannot open librsvg: ") + (why ? why : "unknown reason");
    return o;
  }
  const auto find = [&](const char* name) {
    void* symbol = dlsym(handle, name);
    // Only the first missing name is kept. The lookups go on, but any error makes Svg() withhold
    // the whole table.
    if (!symbol && o.error.empty()) o.error = std::string("librsvg has no ") + name;
    return symbol;
  };
#define WOPPLE_SVG_FIND(name) o.library.name = reinterpret_cast<decltype(&::name)>(find(#name));
  WOPPLE_SVG_FUNCTIONS(WOPPLE_SVG_FIND)
#undef WOPPLE_SVG_FIND
  return o;  // the handle stays open for the life of the process
}

}  // namespace

std::string SvgLibraryVersion() {
  std::string version = "librsvg " LIBRSVG_VERSION ", cairo " CAIRO_VERSION_STRING;
  Dl_info libc{};
  // The file that holds fopen gives the C library's folder; a library not found there adds nothing
  // to the version.
  if (dladdr(reinterpret_cast<void*>(&std::fopen), &libc) && libc.dli_fname) {
    const std::filesystem::path folder = std::filesystem::path(libc.dli_fname).parent_path();
    for (const char* name : {"librsvg-2.so.2", "libcairo.so.2"}) {
      struct stat file {};
      if (stat((folder / name).c_str(), &file) == 0)
        version += std::string(", ") + name + " " + std::to_string(file.st_size) + " " + std::to_string(file.st_mtime);
    }
  }
  return version;
}

namespace {
std::atomic<bool> tried{false};
}  // namespace

bool SvgLibraryTried() { return tried.load(); }

const SvgLibrary* Svg(std::string& error) {
  static std::once_flag once;
  static Opened opened;
  std::call_once(once, [] {
    opened = Open();
    // Set once Open() returns, whether it worked or not.
    tried = true;
  });
  if (!opened.error.empty()) {
    error = opened.error;
    return nullptr;
  }
  return &opened.library;
}

}  // namespace wopple
