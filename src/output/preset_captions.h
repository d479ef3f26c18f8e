// The captions of the preset combinations, as the preset boxes of the
// selection screens list them. A preset is found by comparing the box's text
// with these exactly, so every blank in them counts.
#pragma once

#include <array>
#include <string_view>

namespace vantrel {

// Number of four-slot rows, 1..31. The caption array holds 41 entries, but only indexes
// 0..Preset4Count are read, because Preset4_Slots is sized Preset4Count + 1 and Rows pairs
// captions with slot entries by index. Preset_Row refuses any row above this count, so a caption
// written past it is never found or offered. Row 31, the spectrum row, comes last.
// First_Spectrum_Row and Last_Offered_Row use row numbers directly, so inserting a row means
// renumbering them as well as the slot table.
constexpr int Preset4Count = 31;
// Number of two-slot rows, 1..34, with the spectrum rows 33 and 34 last; the same sizing and fixed
// row numbers apply as for the four-slot table. Matching is exact, so the trailing blank of rows
// 28, 29 and 31 is part of the caption. For example, the row 28 caption without its final blank
// matches nothing: Find_Preset returns 0 and Choose confirms the boxes as they stand. Rows 33 and
// 34 name the same function and differ only in components, so the caption alone decides between
// X/Y and Mag/Ang.
constexpr int Preset2Count = 34;

// Four-function presets, Preset4_Caption(1..31); the other entries are empty.
inline constexpr std::array<std::string_view, 41> Preset4_Caption{
    "",
    "Theta magnitudes for all links",  // 1
    "Omega magnitudes for all links",  // 2
    "Alpha magnitudes for all links",  // 3
    "Velocity of Instant Center 2-3  -  X, Y, Mag, Ang Coordinates",  // 4
    "Velocity of Instant Center 3-4  -  X, Y, Mag, Ang Coordinates",  // 5
    "Velocity of Coupler Point  -  X, Y, Mag, Ang Coordinates",  // 6
    "Acceleration of Instant Ctr 2-3  -  X, Y, Mag, Ang Coordinates",  // 7
    "Acceleration of Instant Ctr 3-4  -  X, Y, Mag, Ang Coordinates",  // 8
    "Acceleration of Coupler Point  -  X, Y, Mag, Ang Coordinates",  // 9
    "Coupler Point Coordinates  -  X, Y, Mag, Ang Coordinates",  // 10
    "Velocity of CG of Link 2  -  X, Y, Mag, Ang Coordinates",  // 11
    "Velocity of CG of Link 3  -  X, Y, Mag, Ang Coordinates",  // 12
    "Velocity of CG of Link 4  -  X, Y, Mag, Ang Coordinates",  // 13
    "Acceleration of CG of Link 2  -  X, Y, Mag, Ang Coordinates",  // 14
    "Acceleration of CG of Link 3  -  X, Y, Mag, Ang Coordinates",  // 15
    "Acceleration of CG of Link 4  -  X, Y, Mag, Ang Coordinates",  // 16
    "Force of Link 1 on 2  -  X, Y, Mag, Ang Coordinates",  // 17
    "Force of Link 3 on 2  -  X, Y, Mag, Ang Coordinates",  // 18
    "Force of Link 4 on 3  -  X, Y, Mag, Ang Coordinates",  // 19
    "Force of Link 1 on 4  -  X, Y, Mag, Ang Coordinates",  // 20
    "Shaking Force - Unbalanced   -  X, Y, Mag, Ang Coordinates",  // 21
    "Torque Magnitudes for all links",  // 22
    "Inertia Force on Link 2  -  X, Y, Mag, Ang Coordinates",  // 23
    "Inertia Force on Link 3  -  X, Y, Mag, Ang Coordinates",  // 24
    "Inertia Force on Link 4  -  X, Y, Mag, Ang Coordinates",  // 25
    "Shaking Force - Balanced   -  X, Y, Mag, Ang Coordinates",  // 26
    "Balanced and Unbalanced Shaking Force and Torque",  // 27
    "Compare Force12 with Unbalanced and Balanced Links",  // 28
    "Compare Force14 with Unbalanced and Balanced Links",  // 29
    "Compare Shake Force with Unbalanced and Balanced Links",  // 30
    "Current FFT - Real, Imag, Mag, Phase",  // 31
};

// Two-function presets, Preset2_Caption(1..34); the other entries are empty.
inline constexpr std::array<std::string_view, 41> Preset2_Caption{
    "",
    "Theta3 and Theta4 Magnitudes",  // 1
    "Omega3 and Omega4 Magnitudes",  // 2
    "Alpha3 and Alpha4 Magnitudes",  // 3
    "Velocity of Instant Center 2-3  -  X, Y components",  // 4
    "Velocity of Instant Center 3-4  -  X, Y components",  // 5
    "Velocity of Coupler Point  -  X, Y components",  // 6
    "Acceleration of Instant Ctr 2-3  -  X, Y components",  // 7
    "Acceleration of Instant Ctr 3-4  -  X, Y components",  // 8
    "Acceleration of Coupler Point  -  X, Y components",  // 9
    "Coupler Point Coordinates  -  X, Y components",  // 10
    "Ratios w4 / w2 and T4 / T2",  // 11
    "Velocity of CG of Link 2  -  X, Y components",  // 12
    "Velocity of CG of Link 3  -  X, Y components",  // 13
    "Velocity of CG of Link 4  -  X, Y components",  // 14
    "Acceleration of CG of Link 2  -  X, Y components",  // 15
    "Acceleration of CG of Link 3  -  X, Y components",  // 16
    "Acceleration of CG of Link 4  -  X, Y components",  // 17
    "Force of Link 1 on 2  -  X, Y components",  // 18
    "Force of Link 3 on 2  -  X, Y components",  // 19
    "Force of Link 4 on 3  -  X, Y components",  // 20
    "Force of Link 1 on 4  -  X, Y components",  // 21
    "Shaking Force before Balancing  -  X, Y components",  // 22
    "Torque 12 and Shaking Moment Magnitudes Compared",  // 23
    "D'Alembert Inertia Force on Link 2  -  X, Y components",  // 24
    "D'Alembert Inertia Force on Link 3  -  X, Y components",  // 25
    "D'Alembert Inertia Force on Link 4  -  X, Y components",  // 26
    "Shaking Force after Balancing  -  X, Y components",  // 27
    "Shaking Force - Compare Unbalanced to Balanced ",  // 28
    "Shaking Moment - Compare Unbalanced to Balanced ",  // 29
    "Force on 12 with Links Balanced -  X, Y components",  // 30
    "Force on 14 with Links Balanced  -  X, Y components ",  // 31
    "Torque 12 and Flywheel-Smoothed Torque 12 Compared",  // 32
    "Current FFT - Real, Imag",  // 33
    "Current FFT - Mag, Phase",  // 34
};

}  // namespace vantrel
