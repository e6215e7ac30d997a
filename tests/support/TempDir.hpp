#pragma once

#include <filesystem>
#include <string_view>

namespace delve::testing {

// A new, empty folder under the system's temporary folder, removed with all it holds when
// the object goes. Test programs run side by side, and so do several checkouts on one
// machine, so a test never works in a folder of a fixed name.
class TempDir {
  public:
    // Creates the folder; `stem` starts its name, to tell the tests' leftovers apart.
    explicit TempDir(std::string_view stem = "delve-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder itself.
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    // A path inside the folder.
    [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& rest) const {
        return path_ / rest;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace delve::testing
