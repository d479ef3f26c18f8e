// What a picture area has drawn since it was last cleared, in user
// coordinates, so that the drawing can be made again at another size.
#pragma once

#include <QColor>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "drawing/user_window.h"

namespace vantrel {

class PictureRecord;

// One drawing operation. Its geometry is everything but the colours.
// A still drawing is one operation that draws all of its own again.
struct PictureOp {
    enum class Kind : std::uint8_t { Line, Circle, Disc, Point, Text, Still };
    Kind kind = Kind::Line;
    int window = 0;                          // index into the record's windows
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;    // a line's ends; a circle's centre in x1, y1 and radius in x2
    int width = 1;                           // pen width in pixels
    bool fixedPitch = false;                 // text font
    QString text = {};
    QColor color = {};
    QColor fill = {};                        // a disc's inside
    std::shared_ptr<const PictureRecord> still = {};  // a still drawing's operations

    bool sameGeometry(const PictureOp& other) const;
};

class PictureRecord {
public:
    // A coordinate system as it was set: pixels, a user window, or a user
    // window to be widened to equal units at each size.
    struct Window {
        bool pixels = true;
        bool equalAspect = false;
        UserWindow requested;
        bool operator==(const Window&) const = default;
    };

    PictureRecord() { restart(Window{}); }

    // Forgets the drawing; later operations are drawn in the given window.
    void restart(const Window& current);
    void setWindow(const Window& window);
    const Window& currentWindow() const { return windows_.back(); }
    int currentWindowIndex() const { return static_cast<int>(windows_.size()) - 1; }
    const Window& windowOf(const PictureOp& op) const { return windows_[op.window]; }

    // Records an operation. An earlier one with the same geometry is dropped:
    // the new one covers every pixel it drew, with aliased pens that replace
    // pixels, so the picture made again is the same without it.
    void add(const PictureOp& op);

    // The operations still needed, oldest first.
    template <class Visit>
    void forEach(Visit visit) const {
        for (std::size_t i = 0; i < ops_.size(); ++i)
            if (live_[i]) visit(ops_[i]);
    }
    std::size_t size() const { return ops_.size() - dropped_; }

private:
    struct GeometryHash {
        std::size_t operator()(const PictureOp& op) const;
    };
    struct SameGeometry {
        bool operator()(const PictureOp& a, const PictureOp& b) const { return a.sameGeometry(b); }
    };
    void compact();

    std::vector<Window> windows_;
    std::vector<PictureOp> ops_;
    std::vector<bool> live_;
    std::size_t dropped_ = 0;
    std::unordered_map<PictureOp, std::size_t, GeometryHash, SameGeometry> latest_;
};

}  // namespace vantrel
