// Filling and confirming the slots from a preset row.
#include "output/preset_choice.h"

#include "output/preset_table.h"

namespace vantrel {

namespace {

// Fills slots 1..Slot_Count only when the caption matched a row, but confirms every slot either
// way. Num_Sets becomes the slot count even when no row matched.
int Choose(SelectionModel& screen, Model& m, PresetKind kind) {
    const int slots = Slot_Count(kind);
    const int row = Find_Preset(kind, screen.Preset_Text());
    if (row != 0) {
        const PresetRow& preset = Preset_Row(kind, row);
        for (int N = 1; N <= slots; ++N) screen.Set_Slot_Boxes(N, preset.functions[N - 1], preset.components[N - 1]);
    }
    // Confirmation runs after all boxes are filled, so each Select_OK sees the row's final
    // contents.
    for (int N = 1; N <= slots; ++N) screen.Select_OK(m, N, {Control::Ok, N});
    m.Num_Sets = slots;
    return row;
}

}  // namespace

int Choose_Preset(SelectionModel& screen, Model& m) {
    const int row = Choose(screen, m, PresetKind::Four);
    m.Print_Columns = 4;
    return row;
}

int Choose_Preset_2(SelectionModel& screen, Model& m) { return Choose(screen, m, PresetKind::Two); }

}  // namespace vantrel
