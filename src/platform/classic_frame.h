// The classic window frame the design sizes include, in twips: 4-pixel
// borders, an 18-pixel caption and a 19-pixel menu bar. Screens and dialogs
// go by it where the window manager's own frame is not known yet.
#pragma once

namespace vantrel::ClassicFrame {

constexpr int BorderTwips = 60;
constexpr int CaptionTwips = 270;
constexpr int MenuTwips = 285;

}  // namespace vantrel::ClassicFrame
