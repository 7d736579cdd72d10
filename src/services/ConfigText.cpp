/*
 * Appends a problem instead of throwing, so a loader can check several fields and then raise one
 * ContentError that lists them together.
 */
#include "services/ConfigText.h"

#include "platform/content/DeclaredReader.h"

namespace wopple {

void CheckConfigText(const std::string& file, const char* field, const std::string& text,
                     const std::function<bool(const std::string&)>& good, const std::string& form,
                     std::vector<std::string>& problems) {
  if (!good(text)) problems.push_back(FieldProblem(file, "", field, "expected " + form));
}

}  // namespace wopple
