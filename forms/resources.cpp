// SPDX-License-Identifier: MIT

#include "forms/resources.h"

#include <map>

namespace forms {
namespace {

// Filled while the program's static objects are built, before main.
std::map<std::string_view, std::string_view>& Registered() {
  static std::map<std::string_view, std::string_view> resources;
  return resources;
}

}  // namespace

ResourceRegistration::ResourceRegistration(std::string_view name,
                                           std::string_view data) {
  Registered().emplace(name, data);
}

std::optional<std::string_view> FindResource(std::string_view name) {
  const auto found = Registered().find(name);
  if (found == Registered().end()) return std::nullopt;
  return found->second;
}

}  // namespace forms
