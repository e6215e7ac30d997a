#pragma once

#include <cstddef>
#include <filesystem>

namespace delve::sdl {

// A file mapped read-only into memory for as long as the object lives. Only the pages read
// take memory, and those are shared with the system's file cache.
class MappedFile {
  public:
    MappedFile() = default;
    // Empty when the file cannot be opened or mapped.
    explicit MappedFile(const std::filesystem::path& path);
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    [[nodiscard]] const void* data() const { return data_; }
    [[nodiscard]] std::size_t size() const { return size_; }
    [[nodiscard]] bool empty() const { return data_ == nullptr; }

  private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace delve::sdl
