// The parts of a selection screen's layout that the screens share, placed
// at their design positions (twips): the setup method and the presets on
// top, the function frames with the frames of what was confirmed below
// them, and the coordinate frame.
#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace vantrel {

class ComboBox;
class SelectionForm;

QPushButton* Place_Button(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w = 1000);
ComboBox* Place_Box(QWidget* parent, const QString& name, int x, int y, int w);

// "Choose Setup Method" (frame `methodFrame`) and "Select from Preset Formats".
void Build_Method_And_Presets(SelectionForm& form, const QString& methodFrame);
// Function frames 1..n side by side, each with its confirmed captions in a
// frame below captioned `captionStem` and the slot number ("Plot 1").
void Build_Function_Slots(SelectionForm& form, int n, const QString& captionStem);
// "Coordinate System" with "Global" and "Local Rotating".
void Build_Coordinate_Frame(SelectionForm& form, QWidget* parent, int x, int y);

// Where the rows of the shared layout end: the screens place their own
// controls from here down.
inline constexpr int Below_Function_Slots = 4850;

}  // namespace vantrel
