#include "platform/content/ConfigFile.h"

#include "platform/content/ContentError.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/ContentJson.h"

namespace wopple {

nlohmann::json ReadConfigFile(const std::filesystem::path& contentRoot, const std::string& file) {
  bool missing = false;
  if (const std::string why = ContentFileProblem(contentRoot / file, &missing); !why.empty())
    throw ContentError({file + ": " + (missing ? std::string("missing or unreadable") : why)});
  std::string error;
  auto j = ReadContentJson(contentRoot / file, error);
  if (!j) throw ContentError({file + ": " + error});
  if (!j->is_object()) throw ContentError({file + ": expected an object"});
  return *j;
}

}  // namespace wopple
