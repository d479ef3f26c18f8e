// The preset combinations as data: for every caption of the two preset tables,
// the catalogue function and the component each slot receives, and which rows
// the preset box offers for the results that exist.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/model.h"

namespace vantrel {

// The two preset tables: four slots (single- and four-window plots, tables)
// and two slots (two-window plots).
enum class PresetKind { Four = 4, Two = 2 };

struct PresetRow {
    std::string_view caption;
    std::array<std::string_view, 4> functions;   // Var_Name texts, slot 1 first
    std::array<std::string_view, 4> components;  // Component_Name texts
};

int Slot_Count(PresetKind kind);

// Row k of a table (1..31 four-slot, 1..34 two-slot); the unused slots of a
// two-slot row are empty. Throws RunError for a row outside the table.
const PresetRow& Preset_Row(PresetKind kind, int row);

// The row whose caption equals `caption` exactly (every blank counts); 0 when
// none does.
int Find_Preset(PresetKind kind, std::string_view caption);

// The captions the preset box offers, in table order (Load_Presets): the
// kinematic rows, more with dynamics results, more again with balancing
// results, and the spectrum rows at the end while a spectrum exists.
std::vector<std::string> Load_Presets(const Model& m, PresetKind kind);

}  // namespace vantrel
