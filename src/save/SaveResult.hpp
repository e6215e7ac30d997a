#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace delve {

// Why a save or load did not go through.
enum class SaveErrorKind {
    missingFile,        // the file does not exist
    notRegularFile,     // a folder, a pipe or a device stands where the file should be
    ioError,            // the operating system refused to read, write, sync or rename
    badLength,          // the length prefix is truncated, too large or disagrees with the file
    badBase64,          // the text is not padded standard Base64
    badCipherText,      // the cipher text is not a whole number of blocks
    wrongKeyOrPadding,  // the padding is wrong after deciphering, as a wrong key leaves it
    notAscii,           // a byte outside ASCII where only ASCII may stand
    badJson,            // the text is not JSON
    wrongShape,         // the JSON does not fit the record
    badKey,             // the cipher key is not 8 ASCII characters or is a weak DES key
};

// A failed save operation: its kind for the caller's decisions and a text for the log.
struct SaveError {
    SaveErrorKind kind;   // what went wrong
    std::string message;  // a sentence naming the file and the cause
};

// The outcome of a save operation that yields a T: the value, or the error that stopped it.
// Every failure of the save classes arrives this way; none of them throws for bad input.
template <class T>
class [[nodiscard]] SaveResult {
  public:
    // A success carrying its value.
    SaveResult(T value) : state_(std::move(value)) {}
    // A failure.
    SaveResult(SaveError error) : state_(std::move(error)) {}

    // True when the operation succeeded.
    bool ok() const { return std::holds_alternative<T>(state_); }
    // The value; only valid when ok() (std::bad_variant_access otherwise).
    const T& value() const& { return std::get<T>(state_); }
    // The value, to move out; only valid when ok().
    T&& value() && { return std::get<T>(std::move(state_)); }
    // The error; only valid when !ok().
    const SaveError& error() const { return std::get<SaveError>(state_); }

  private:
    std::variant<T, SaveError> state_;
};

// The outcome of a save operation that yields nothing but success or an error.
template <>
class [[nodiscard]] SaveResult<void> {
  public:
    // A success.
    SaveResult() = default;
    // A failure.
    SaveResult(SaveError error) : error_(std::move(error)) {}

    // True when the operation succeeded.
    bool ok() const { return !error_.has_value(); }
    // The error; only valid when !ok().
    const SaveError& error() const { return error_.value(); }

  private:
    std::optional<SaveError> error_;
};

// Success or the error of an operation without a value.
using SaveStatus = SaveResult<void>;

// The writing of one whole save, which may run on the save writer's thread.
using SaveWork = std::function<SaveStatus()>;
// Told what became of a save, on the main thread.
using SaveDone = std::function<void(const SaveStatus&)>;

}  // namespace delve
