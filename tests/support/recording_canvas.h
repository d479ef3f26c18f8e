// A canvas that records what the drawing routines do, for tests of anything
// that draws: the linkage, the picture plots, the Cayley diagram.
#pragma once

#include <string>
#include <vector>

#include "drawing/canvas.h"

namespace vantrel::test {

enum class Op { Scale, Clear, BackColor, DrawWidth, Line, LineTo, Circle, Disc, Point, ForePoint, Text };

struct CanvasCall {
    Op op;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
    Color color = 0;
    Color fill = 0;     // a disc's inside
    int width = 0;      // DrawWidth
    std::string text = {};  // Text
};

class RecordingCanvas : public Canvas {
public:
    std::vector<CanvasCall> calls;

    // Refuses the windows a picture area refuses, recording only those it takes.
    void Scale(float l, float t, float r, float b) override;
    void Clear() override { calls.push_back({Op::Clear}); }
    void SetBackColor(Color c) override { calls.push_back({Op::BackColor, 0, 0, 0, 0, 0, c}); }
    void DrawWidth(int pixels) override { calls.push_back({.op = Op::DrawWidth, .width = pixels}); }
    void Line(float x1, float y1, float x2, float y2, Color c) override {
        calls.push_back({Op::Line, x1, y1, x2, y2, 0, c});
    }
    void LineTo(float x, float y, Color c) override { calls.push_back({Op::LineTo, 0, 0, x, y, 0, c}); }
    void Circle(float x, float y, float r, Color c) override { calls.push_back({Op::Circle, x, y, 0, 0, r, c}); }
    void Disc(float x, float y, float r, Color outline, Color fill) override {
        calls.push_back({Op::Disc, x, y, 0, 0, r, outline, fill});
    }
    void Point(float x, float y, Color c) override { calls.push_back({Op::Point, x, y, 0, 0, 0, c}); }
    void ForePoint(float x, float y) override { calls.push_back({Op::ForePoint, x, y}); }
    void Text(float x, float y, const std::string& text, Color c) override {
        calls.push_back({.op = Op::Text, .x1 = x, .y1 = y, .color = c, .text = text});
    }

    std::vector<CanvasCall> of(Op op) const;
};

}  // namespace vantrel::test
