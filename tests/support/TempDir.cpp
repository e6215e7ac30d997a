#include "support/TempDir.hpp"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace delve::testing {

TempDir::TempDir(std::string_view stem) {
    // mkdtemp picks the name and creates the folder in one step, so two programs asking
    // at the same moment can never be handed the same one.
    std::string name = (std::filesystem::temp_directory_path() / stem).string() + "-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + name);
    path_ = name;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace delve::testing
