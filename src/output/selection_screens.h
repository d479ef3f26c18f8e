// How the selection screens differ. They share one selection model; what sets
// them apart - slot count, preset table, completeness rule, what OK opens -
// is this data.
#pragma once

#include <optional>
#include <string_view>

#include "output/preset_table.h"

namespace vantrel {

// When Next may go on (Check_Selections).
enum class Completeness {
    None,        // no check of its own (polar and Fourier screens)
    NoGaps,      // one to four slots from slot 1 on; a gap is reported
    AllSlots,    // every slot; Num_Sets = the slot count
    AllColumns,  // every slot; Print_Columns = 4
};

// What a double-click on a variable box does after the pick: nothing more;
// Next when the pick enabled it; or confirm the slot once it is complete and
// Next with every slot confirmed.
enum class VariableDoubleClick { PickOnly, PickThenNext, PickConfirmThenNext };

struct SelectionScreen {
    std::string_view name;
    int slotCount = 4;  // not "slots", which Qt takes for a keyword
    std::optional<PresetKind> presets;  // the preset table, none on the polar and Fourier screens
    bool polarList = false;             // the variable list holds vectors only
    bool componentBox = true;           // the polar screen picks a vector without a component
    bool fourier = false;               // the Fourier screen sets its channel itself: component
                                        // picks change nothing and no focus moves
    Completeness check = Completeness::None;
    bool okOpensNextSlot = true;        // OK k also enables headings, Clear and OK of slot k+1
    int firstOkDisabledOnMixAndMatch = 1;  // choosing Mix and Match disables OK from this slot on
    int firstOkDisabledOnActivation = 0;   // 0: activation leaves the OK buttons alone
    bool keepsBoxesOnMixAndMatch = false;  // the table screen lets a preset be edited column by column
    bool presetTypingErased = true;        // the preset box takes picks from its list only
    bool presetSelectedOnFocus = false;    // the preset box selects its whole text when it gets the focus
    int presetPrintColumns = 0;            // a preset sets Print_Columns to this; 0 leaves it to the preset
    VariableDoubleClick variableDoubleClick = VariableDoubleClick::PickOnly;
};

namespace selection_screens {

inline constexpr SelectionScreen PlotSelect1{
    .name = "frm_PlotSelect1", .slotCount = 4, .presets = PresetKind::Four,
    .check = Completeness::NoGaps, .firstOkDisabledOnMixAndMatch = 1, .firstOkDisabledOnActivation = 2,
    .variableDoubleClick = VariableDoubleClick::PickConfirmThenNext};

inline constexpr SelectionScreen PlotSelect2{
    .name = "frm_PlotSelect2", .slotCount = 2, .presets = PresetKind::Two,
    .check = Completeness::AllSlots, .firstOkDisabledOnMixAndMatch = 2, .presetTypingErased = false,
    .presetSelectedOnFocus = true, .presetPrintColumns = 2, .variableDoubleClick = VariableDoubleClick::PickConfirmThenNext};

inline constexpr SelectionScreen PlotSelect3{
    .name = "frm_PlotSelect3", .slotCount = 4, .presets = PresetKind::Four,
    .check = Completeness::AllSlots, .okOpensNextSlot = false, .firstOkDisabledOnMixAndMatch = 2,
    .presetTypingErased = false};

inline constexpr SelectionScreen PlotSelect4{
    .name = "frm_PlotSelect4", .slotCount = 1, .presets = std::nullopt, .polarList = true, .componentBox = false,
    .variableDoubleClick = VariableDoubleClick::PickThenNext};

inline constexpr SelectionScreen PrintSelect{
    .name = "frm_PrintSelect", .slotCount = 4, .presets = PresetKind::Four,
    .check = Completeness::AllColumns, .firstOkDisabledOnMixAndMatch = 5, .keepsBoxesOnMixAndMatch = true};

inline constexpr SelectionScreen Fourier{.name = "frm_FFT", .slotCount = 1, .presets = std::nullopt, .fourier = true};

}  // namespace selection_screens

}  // namespace vantrel
