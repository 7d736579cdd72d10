#pragma once
#include <filesystem>
#include <string>

#include "platform/content/DeclaredReader.h"

namespace wopple {

// Reads a configuration file of the content folder ("config/store.json") against the record
// `decl`. Throws ContentError with every problem, each naming the file and the field, when it
// is missing, unreadable, not JSON, not an object or not what the record declares.
FieldInput ReadConfigFields(const std::filesystem::path& contentRoot, const std::string& file, const FieldDecl& decl);

// The same, as the record type R (see DeclaredReader.h).
template <class R>
R ReadConfigFile(const std::filesystem::path& contentRoot, const std::string& file) {
  return FieldTraits<R>::From(ReadConfigFields(contentRoot, file, FieldTraits<R>::Decl()), InstanceContext({}, false));
}

}  // namespace wopple
