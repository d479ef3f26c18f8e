// The recording canvas.
#include "recording_canvas.h"

#include "drawing/user_window.h"

namespace vantrel::test {

void RecordingCanvas::Scale(float l, float t, float r, float b) {
    CheckUserWindow({l, t, r, b});
    calls.push_back({Op::Scale, l, t, r, b});
}

// Copies of the recorded calls with the operation asked for, in the order they were made; an empty
// vector when there are none, so a test can count them with size().
std::vector<CanvasCall> RecordingCanvas::of(Op op) const {
    std::vector<CanvasCall> found;
    for (const auto& c : calls)
        if (c.op == op) found.push_back(c);
    return found;
}

}  // namespace vantrel::test
