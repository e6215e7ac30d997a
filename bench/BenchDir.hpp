#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace bench {

// A new, empty folder under the system's temporary folder whose name starts with `stem`;
// the caller removes it. Benchmarks of several checkouts run side by side on one machine,
// and a fixed name would let one wipe or lock another's folder.
inline std::filesystem::path UniqueTempDir(const std::string& stem) {
    std::string name = (std::filesystem::temp_directory_path() / stem).string() + "-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + name);
    return name;
}

}  // namespace bench
