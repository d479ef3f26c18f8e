/*
 * Shared helpers for the fuzz targets: a message box that counts and answers without a user, an
 * abort-on-failure check, the start model built once, a comparison against a model the reader was
 * given, and splitting the input into selector byte, text and line boxes.
 */
#include "fuzz_support.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "files/model_file_items.h"
#include "model/hooks.h"
#include "model/initialize.h"

namespace vantrel::fuzz {

int SilentUi::MsgBox(const std::string&, int style, const std::string&) {
    ++messages;
    // Only the low four bits choose the button set; an Abort-Retry-Ignore box gets Ignore, every
    // other box gets Ok.
    return (style & 0xF) == MsgStyle::AbortRetryIgnore ? MsgAnswer::Ignore : MsgAnswer::Ok;
}

void Require(bool condition) {
    if (!condition) std::abort();
}

bool Finite(float value) { return std::isfinite(value); }

const Model& StartModel() {
    // Built on the first call and shared by every later one, so each input starts from the same
    // model.
    static const std::unique_ptr<Model> model = [] {
        auto m = std::make_unique<Model>();
        m->Program_Name = m->File_Tag = "VANTREL";
        m->Version = "9.0";
        m->Revision = "2.2";
        Hooks hooks;
        SilentUi ui;
        Initialize(*m, hooks, ui);
        m->Startup_Flag = true;
        return m;
    }();
    return *model;
}

void RequireUnchanged(const Model& m, const Model& before) {
    // StartModel's text is formed once; other models are serialised on every call.
    static const std::string startText = ModelFileText(StartModel());
    Require(ModelFileText(m) == (&before == &StartModel() ? startText : ModelFileText(before)));
    Require(m.Drive_Pos == before.Drive_Pos && m.Omega == before.Omega && m.Alpha == before.Alpha);
    Require(m.Torque_Data == before.Torque_Data);
    Require(m.Units == before.Units && m.Unit_Label == before.Unit_Label && m.From_DiskFile == before.From_DiskFile);
}

std::string TextAfterSelector(const std::uint8_t* data, std::size_t size) {
    return size <= 1 ? std::string() : std::string(reinterpret_cast<const char*>(data + 1), size - 1);
}

std::vector<std::string> BoxTexts(const std::string& text, std::size_t count) {
    std::vector<std::string> boxes(count);
    std::size_t start = 0;
    for (std::size_t k = 0; k < count && start <= text.size(); ++k) {
        // With no later newline, find gives npos and min cuts it to the text's end. For "a\n" and
        // count 3, the boxes are "a", "" and an untouched "", since start then passes the end.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        boxes[k] = text.substr(start, end - start);
        start = end + 1;
    }
    return boxes;
}

}  // namespace vantrel::fuzz
