// What every fuzz target shares: a user who answers every message with OK
// (Ignore to a cannot-connect question, so a run visits every position) and
// cancels every dialog, a check that stops the run like a crash, the model
// the program starts with, and the splitting of an input into box texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ui.h"
#include "model/model.h"

namespace vantrel::fuzz {

class SilentUi : public Ui {
public:
    int messages = 0;
    int MsgBox(const std::string& text, int style, const std::string& title) override;
    std::optional<std::string> OpenFileDialog(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> SaveFileDialog(const FileDialogRequest&) override { return std::nullopt; }
};

// An input read byte by byte; past its end every byte is 0.
class InputBytes {
public:
    InputBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_, at_ = 0;
};

// Aborts, so that libFuzzer keeps the input that broke a property.
void Require(bool condition);

bool Finite(float value);

// The model after start-up, built once.
const Model& StartModel();

// A model the reader refused is the model it was given: the same file text,
// imported rows and unit system.
void RequireUnchanged(const Model& m, const Model& before);

// The bytes after the first, as text.
std::string TextAfterSelector(const std::uint8_t* data, std::size_t size);

// Text split at line ends into exactly `count` boxes; missing ones are empty.
std::vector<std::string> BoxTexts(const std::string& text, std::size_t count);

}  // namespace vantrel::fuzz
