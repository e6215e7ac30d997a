/*
 * Reads and writes whole files for the save tests and gets reference DES text from the openssl
 * command line. opensslDesBase64 hands the plain text over in a temporary file and the key as hex,
 * and collects the output through run. opensslMissingReason tries this once, so tests can skip
 * where it does not work.
 */
#include "save_test_support.hpp"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace delve::testing {
namespace {

std::string hex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (char c : bytes) {
        // Without the cast a byte such as 0xC3 could be a negative char and index outside the
        // digits; with it, it becomes "c3".
        auto b = static_cast<unsigned char>(c);
        out += digits[b >> 4];
        out += digits[b & 0xF];
    }
    return out;
}

// Runs a shell command and returns its standard output, or nothing when it fails.
std::optional<std::string> run(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string out;
    char buffer[512];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    if (::pclose(pipe) != 0) return std::nullopt;
    return out;
}

}  // namespace

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::optional<std::string> opensslDesBase64(std::string_view plain, std::string_view key,
                                            bool pad) {
    // The folder has to outlive the command, which reads the plain text from it. A file also
    // spares quoting arbitrary bytes for the shell.
    TempDir dir;
    const std::filesystem::path input = dir.path() / "plain";
    writeBytes(input, plain);
    // Only the last command of a pipe sets its status; a failed cipher shows as no output.
    std::optional<std::string> out =
        run("openssl enc -des-ecb -K " + hex(key) + (pad ? "" : " -nopad") +
            " -provider legacy -provider default -in '" + input.string() +
            "' 2>/dev/null | openssl base64 -A");
    if (!out) return std::nullopt;
    while (!out->empty() && (out->back() == '\n' || out->back() == '\r'))
        out->pop_back();
    if (out->empty()) return std::nullopt;
    return out;
}

std::string opensslMissingReason() {
    // The static runs the probe once per process, however many tests ask.
    static const std::string reason = [] {
        if (!run("openssl version >/dev/null 2>&1"))
            return std::string("the openssl command line is not installed");
        // An installed openssl is not enough, because DES sits in the separate legacy provider, so
        // a real encipherment is tried.
        if (!opensslDesBase64("probe", "qoR7weTu"))
            return std::string("openssl cannot load its legacy provider for DES");
        return std::string();
    }();
    return reason;
}

}  // namespace delve::testing
