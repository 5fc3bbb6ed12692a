// SPDX-License-Identifier: MIT

// Data compiled into the program (the CMake function forms_embed_resource),
// found by name.
#ifndef NEXTYEAR_FORMS_RESOURCES_H_
#define NEXTYEAR_FORMS_RESOURCES_H_

#include <optional>
#include <string_view>

namespace forms {

// Makes `data` known as `name`. Generated sources hold one of these at
// namespace scope for each resource; `name` and `data` must outlive the
// program's use of them, as literals do.
class ResourceRegistration {
 public:
  ResourceRegistration(std::string_view name, std::string_view data);
};

// The bytes embedded as `name`, or std::nullopt when there are none.
std::optional<std::string_view> FindResource(std::string_view name);

}  // namespace forms

#endif  // NEXTYEAR_FORMS_RESOURCES_H_
