// SPDX-License-Identifier: MIT

// The root of the layer's classes: a thing with a name, which is how form
// descriptions and handlers refer to it.
#ifndef NEXTYEAR_FORMS_OBJECT_H_
#define NEXTYEAR_FORMS_OBJECT_H_

#include <string>
#include <string_view>

namespace forms {

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  const std::string& Name() const { return name_; }
  virtual void SetName(std::string_view name) { name_ = name; }

 private:
  std::string name_;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_OBJECT_H_
