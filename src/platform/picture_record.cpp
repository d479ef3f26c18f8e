// Keeping a picture's drawing short: repeated and erased shapes leave only
// their last drawing behind.
#include "platform/picture_record.h"

#include <bit>
#include <functional>

namespace vantrel {

namespace {
// The bits of a coordinate, with -0 and +0 alike.
std::uint32_t Bits(float v) { return std::bit_cast<std::uint32_t>(v == 0 ? 0.0f : v); }

void Mix(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); }
}  // namespace

bool PictureOp::sameGeometry(const PictureOp& o) const {
    return kind == o.kind && window == o.window && Bits(x1) == Bits(o.x1) && Bits(y1) == Bits(o.y1) &&
           Bits(x2) == Bits(o.x2) && Bits(y2) == Bits(o.y2) && width == o.width && fixedPitch == o.fixedPitch &&
           text == o.text && still == o.still;
}

std::size_t PictureRecord::GeometryHash::operator()(const PictureOp& op) const {
    std::size_t seed = static_cast<std::size_t>(op.kind);
    for (std::size_t part : {std::size_t(op.window), std::size_t(Bits(op.x1)), std::size_t(Bits(op.y1)),
                             std::size_t(Bits(op.x2)), std::size_t(Bits(op.y2)), std::size_t(op.width)})
        Mix(seed, part);
    if (!op.text.isEmpty()) Mix(seed, qHash(op.text));
    if (op.still) Mix(seed, std::hash<const PictureRecord*>()(op.still.get()));
    return seed;
}

void PictureRecord::restart(const Window& current) {
    windows_ = {current};
    ops_.clear();
    live_.clear();
    latest_.clear();
    dropped_ = 0;
}

void PictureRecord::setWindow(const Window& window) {
    if (!(window == windows_.back())) windows_.push_back(window);
}

void PictureRecord::add(const PictureOp& op) {
    const auto [at, added] = latest_.try_emplace(op, ops_.size());
    if (!added) {
        live_[at->second] = false;
        ++dropped_;
        at->second = ops_.size();
    }
    ops_.push_back(op);
    live_.push_back(true);
    if (dropped_ > 4096 && dropped_ > ops_.size() / 2) compact();
}

// The live operations close ranks; the index keeps its entries, each told
// where its operation went, rather than being built anew at every frame.
void PictureRecord::compact() {
    std::vector<std::size_t> movedTo(ops_.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        if (!live_[i]) continue;
        movedTo[i] = kept;
        if (kept != i) ops_[kept] = std::move(ops_[i]);
        ++kept;
    }
    ops_.resize(kept);
    live_.assign(kept, true);
    dropped_ = 0;
    for (auto& [op, index] : latest_) index = movedTo[index];
}

}  // namespace vantrel
