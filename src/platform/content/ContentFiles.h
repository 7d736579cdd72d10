#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wopple {

// Finding and reading files in the content folder without ever throwing: a folder where a file
// should be, a symbolic-link loop, a name longer than the system takes or a file too big for its
// kind become a sentence for the problem list.

// Why `file` cannot be read as a content file ("is a folder, not a file", "Too many levels of
// symbolic links"), or "" when it is a readable regular file. `missing` is set when there is no
// such file at all (the caller may try another ending).
std::string ContentFileProblem(const std::filesystem::path& file, bool* missing = nullptr);

// Why `name` cannot name a content file (empty, too long, a folder part, a leading dot, a control
// character), or "".
std::string ContentNameProblem(const std::string& name);

// A name as messages show it: its first 40 characters, "..." after a longer one.
std::string ShownName(const std::string& name);

// The first of folder/name+ending that exists, for each ending in turn. Without one, "" and
// `error` says what was looked for ("missing file sprites/Heart.svg or Heart.png") or what is
// wrong with the name or the file found.
std::filesystem::path FindContentFile(const std::filesystem::path& root, const std::string& folder,
                                      const std::string& name, const std::vector<std::string>& endings,
                                      std::string& error);

// The files of `folder` with one of the endings, sorted; an entry with an ending that cannot be
// read as a file is a problem ("sprites/Loop.svg: Too many levels of symbolic links").
std::vector<std::filesystem::path> ListContentFiles(const std::filesystem::path& root, const std::string& folder,
                                                    const std::vector<std::string>& endings,
                                                    std::vector<std::string>& problems);

// The whole of a regular file of at most `maxBytes`, or nullopt with the reason in `error`.
std::optional<std::string> ReadContentText(const std::filesystem::path& file, std::size_t maxBytes,
                                           std::string& error);

}  // namespace wopple
