#pragma once

#include <stdexcept>
#include <string>

namespace delve {

// A content file that cannot be used as it is. The message names the file, the record or
// row, and the field, so a designer can go straight to the fault.
class ContentError : public std::runtime_error {
  public:
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace delve
