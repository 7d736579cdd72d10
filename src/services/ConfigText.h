#pragma once
#include <functional>
#include <string>
#include <vector>

namespace wopple {

// The form of one text field of a configuration file, which its declaration cannot say: when
// `good` refuses the text, the problem "<file>: field "<field>": expected <form>" is added.
void CheckConfigText(const std::string& file, const char* field, const std::string& text,
                     const std::function<bool(const std::string&)>& good, const std::string& form,
                     std::vector<std::string>& problems);

}  // namespace wopple
