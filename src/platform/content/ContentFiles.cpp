/*
 * Turns names into paths and paths into text, handing each failure back as words instead of
 * throwing. ContentFileProblem is the shared test: finding, listing and reading go through it
 * before a file is returned or opened. An empty reason means the check passed. No state is kept
 * between calls.
 */
#include "platform/content/ContentFiles.h"

#include <algorithm>
#include <fstream>

#include "platform/content/ContentLimits.h"

namespace wopple {

namespace fs = std::filesystem;

std::string ContentFileProblem(const fs::path& file, bool* missing) {
  if (missing) *missing = false;
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  // Tested before ec, which may be set for a missing file as well; the other order could return
  // the system's message and leave `missing` false.
  if (status.type() == fs::file_type::not_found) {
    if (missing) *missing = true;
    return "no such file";
  }
  if (ec) return ec.message();  // a symbolic-link loop, a name too long, no permission
  if (status.type() == fs::file_type::directory) return "is a folder, not a file";
  if (status.type() != fs::file_type::regular) return "is not a regular file";
  return "";
}

std::string ContentNameProblem(const std::string& name) {
  if (name.empty()) return "the name is empty";
  if (name.size() > limits::kMaxNameLength)
    return "the name is longer than " + std::to_string(limits::kMaxNameLength) + " characters";
  // Names are plain file names: no folders, no way out of the content folder.
  if (name.front() == '.') return "the name starts with a dot";
  // Read as unsigned, because the bytes of a non-ASCII character could be negative as plain char
  // and count as control characters.
  for (unsigned char c : name) {
    if (c == '/' || c == '\\') return "the name holds a folder";
    if (c < 0x20 || c == 0x7f) return "the name holds a control character";
  }
  return "";
}

std::string ShownName(const std::string& name) { return name.size() > 40 ? name.substr(0, 40) + "..." : name; }

fs::path FindContentFile(const fs::path& root, const std::string& folder, const std::string& name,
                         const std::vector<std::string>& endings, std::string& error) {
  if (const std::string why = ContentNameProblem(name); !why.empty()) {
    error = why;
    return {};
  }
  std::string tried;
  for (const std::string& ending : endings) {
    const fs::path file = root / folder / (name + ending);
    bool missing = false;
    const std::string why = ContentFileProblem(file, &missing);
    if (why.empty()) return file;
    // Only a missing file lets the next ending be tried: a folder called Heart.svg ends the search
    // even when Heart.png exists.
    if (!missing) {
      error = folder + "/" + name + ending + ": " + why;
      return {};
    }
    tried += (tried.empty() ? "" : " or ") + name + ending;
  }
  error = "missing file " + folder + "/" + tried;
  return {};
}

std::vector<fs::path> ListContentFiles(const fs::path& root, const std::string& folder,
                                       const std::vector<std::string>& endings, std::vector<std::string>& problems) {
  std::vector<fs::path> files;
  std::error_code ec;
  // A folder that does not exist gives an empty list and no problem.
  if (!fs::is_directory(root / folder, ec)) return files;
  for (fs::directory_iterator it(root / folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& file = it->path();
    if (std::find(endings.begin(), endings.end(), file.extension().string()) == endings.end()) continue;
    const std::string why = ContentFileProblem(file);
    if (why.empty()) files.push_back(file);
    else problems.push_back(folder + "/" + file.filename().string() + ": " + why);
  }
  if (ec) problems.push_back(folder + ": cannot be listed: " + ec.message());
  // Directory order is unspecified; sorting keeps the order of reading and of problems the same
  // between runs.
  std::sort(files.begin(), files.end());
  return files;
}

std::optional<std::string> ReadContentText(const fs::path& file, std::size_t maxBytes, std::string& error) {
  if (std::string why = ContentFileProblem(file); !why.empty()) {
    error = "cannot be read: " + why;
    return std::nullopt;
  }
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) {
    error = "cannot be read: " + ec.message();
    return std::nullopt;
  }
  // Checked before the string is allocated, so an oversized file costs no memory.
  if (size > maxBytes) {
    error = "is " + std::to_string(size) + " bytes; at most " + std::to_string(maxBytes) + " are read";
    return std::nullopt;
  }
  // Binary mode keeps the bytes read equal to file_size, with no line-ending translation.
  std::ifstream in(file, std::ios::binary);
  std::string text(size, '\0');
  // A file that shrank since its size was taken fails here; an empty one passes and gives "".
  if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) {
    error = "cannot be read";
    return std::nullopt;
  }
  return text;
}

}  // namespace wopple
