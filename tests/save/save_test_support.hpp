#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Log.hpp"

namespace delve::testing {

// A fresh folder for one test, removed with everything in it afterwards.
class TempDir {
  public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A developer log that keeps every line written to it, by level.
class RecordingLog {
  public:
    RecordingLog() {
        log_.setSink([this](const engine::Log::Line& line) {
            (line.level == engine::Log::Level::error ? errors : infos).push_back(line.text);
        });
    }
    RecordingLog(const RecordingLog&) = delete;
    RecordingLog& operator=(const RecordingLog&) = delete;
    // The save classes write to it as to any log.
    operator engine::Log&() { return log_; }  // NOLINT(google-explicit-constructor)

    std::vector<std::string> infos;
    std::vector<std::string> errors;

  private:
    engine::Log log_;
};

// Reads a whole file as bytes.
std::string readBytes(const std::filesystem::path& path);
// Writes bytes to a file, replacing it.
void writeBytes(const std::filesystem::path& path, std::string_view bytes);

// The Base64 text of DES-ECB of `plain` under the 8-character `key`, made by the openssl
// command line; PKCS #7 padding unless `pad` is false. Empty when openssl or its legacy
// provider is not there.
std::optional<std::string> opensslDesBase64(std::string_view plain, std::string_view key,
                                            bool pad = true);

// Names a parameterised case after the `name` field of its parameter.
// Prints a case of a table by its name, so that test listings stay readable; a test file
// brings it in with `using testing::PrintTo;` next to its case structs.
template <class Case>
requires requires(const Case& c) {
    std::string_view(c.name);
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& param) const {
        return param.param.name;
    }
};

// Why openssl cannot serve as the reference cipher here, or empty when it can.
std::string opensslMissingReason();

}  // namespace delve::testing
