// The slot contents of every preset row, and the rows offered by result flags.
#include "output/preset_table.h"

#include "output/checked_index.h"
#include "output/preset_captions.h"

namespace vantrel {

namespace {

using Slots = std::array<std::string_view, 4>;

// These are component patterns shared by several rows. A two-slot pattern leaves slots 3 and 4
// empty, and those slots are never applied because Choose fills only Slot_Count(kind) slots.
constexpr Slots MagX4{"Mag", "Mag", "Mag", "Mag"};
constexpr Slots XYMagAng{"X", "Y", "Mag", "Ang"};
constexpr Slots XYXY{"X", "Y", "X", "Y"};
constexpr Slots MagMag{"Mag", "Mag", "", ""};
constexpr Slots XY{"X", "Y", "", ""};
constexpr Slots MagAng{"Mag", "Ang", "", ""};

// Four repeats one function in every slot, for rows whose columns are X, Y, Mag and Ang of the
// same vector. Two puts either one function in both slots or two different ones.
constexpr Slots Four(std::string_view f) { return {f, f, f, f}; }
constexpr Slots Two(std::string_view f) { return {f, f, "", ""}; }
constexpr Slots Two(std::string_view f1, std::string_view f2) { return {f1, f2, "", ""}; }

struct SlotContents {
    Slots functions, components;
};

// Indexed by row like Preset4_Caption, so entry k must describe caption k; entry 0 is a
// placeholder. The fixed size turns a surplus initializer into a compile error, while a missing
// one leaves the last rows with empty slots.
constexpr std::array<SlotContents, Preset4Count + 1> Preset4_Slots{{
    {},
    {{"Theta2", "Theta3", "Theta4", "Trans Ang"}, MagX4},                 // 1
    {{"Omega2", "Omega3", "Omega4", "w4 / w2"}, MagX4},                   // 2
    {{"Alpha2", "Alpha3", "Alpha4", "w4 / w2"}, MagX4},                   // 3
    {Four("Veloc I 2,3"), XYMagAng},                                      // 4
    {Four("Veloc I 3,4"), XYMagAng},                                      // 5
    {Four("Veloc CP"), XYMagAng},                                         // 6
    {Four("Accel I 2,3"), XYMagAng},                                      // 7
    {Four("Accel I 3,4"), XYMagAng},                                      // 8
    {Four("Accel CP"), XYMagAng},                                         // 9
    {Four("Coupler Pt"), XYMagAng},                                       // 10
    {Four("Veloc CG 2"), XYMagAng},                                       // 11
    {Four("Veloc CG 3"), XYMagAng},                                       // 12
    {Four("Veloc CG 4"), XYMagAng},                                       // 13
    {Four("Accel CG 2"), XYMagAng},                                       // 14
    {Four("Accel CG 3"), XYMagAng},                                       // 15
    {Four("Accel CG 4"), XYMagAng},                                       // 16
    {Four("Force 12"), XYMagAng},                                         // 17
    {Four("Force 32"), XYMagAng},                                         // 18
    {Four("Force 43"), XYMagAng},                                         // 19
    {Four("Force 14"), XYMagAng},                                         // 20
    {Four("F Shaking"), XYMagAng},                                        // 21
    {{"Torque 12", "M Shaking", "Torque L3", "Torque L4"}, MagX4},        // 22
    {Four("F Inertia L2"), XYMagAng},                                     // 23
    {Four("F Inertia L3"), XYMagAng},                                     // 24
    {Four("F Inertia L4"), XYMagAng},                                     // 25
    {Four("F Shk Balcd"), XYMagAng},                                      // 26
    {{"F Shaking", "F Shk Balcd", "M Shaking", "MShk Balcd"}, MagX4},     // 27
    {{"Force 12", "Force 12", "F12 Balcd", "F12 Balcd"}, XYXY},           // 28
    {{"Force 14", "Force 14", "F14 Balcd", "F14 Balcd"}, XYXY},           // 29
    {{"F Shaking", "F Shaking", "F Shk Balcd", "F Shk Balcd"}, XYXY},     // 30
    {Four("Current FFT"), XYMagAng},  // 31: real, imaginary, magnitude, phase
}};

// Same layout as the four-slot table. Rows 33 and 34 give the same function twice and differ only
// in their components.
constexpr std::array<SlotContents, Preset2Count + 1> Preset2_Slots{{
    {},
    {Two("Theta3", "Theta4"), MagMag},           // 1
    {Two("Omega3", "Omega4"), MagMag},           // 2
    {Two("Alpha3", "Alpha4"), MagMag},           // 3
    {Two("Veloc I 2,3"), XY},                    // 4
    {Two("Veloc I 3,4"), XY},                    // 5
    {Two("Veloc CP"), XY},                       // 6
    {Two("Accel I 2,3"), XY},                    // 7
    {Two("Accel I 3,4"), XY},                    // 8
    {Two("Accel CP"), XY},                       // 9
    {Two("Coupler Pt"), XY},                     // 10
    {Two("w4 / w2", "T4 / T2"), MagMag},         // 11
    {Two("Veloc CG 2"), XY},                     // 12
    {Two("Veloc CG 3"), XY},                     // 13
    {Two("Veloc CG 4"), XY},                     // 14
    {Two("Accel CG 2"), XY},                     // 15
    {Two("Accel CG 3"), XY},                     // 16
    {Two("Accel CG 4"), XY},                     // 17
    {Two("Force 12"), XY},                       // 18
    {Two("Force 32"), XY},                       // 19
    {Two("Force 43"), XY},                       // 20
    {Two("Force 14"), XY},                       // 21
    {Two("F Shaking"), XY},                      // 22
    {Two("Torque 12", "M Shaking"), MagMag},     // 23
    {Two("F Inertia L2"), XY},                   // 24
    {Two("F Inertia L3"), XY},                   // 25
    {Two("F Inertia L4"), XY},                   // 26
    {Two("F Shk Balcd"), XY},                    // 27
    {Two("F Shaking", "F Shk Balcd"), MagMag},   // 28
    {Two("M Shaking", "MShk Balcd"), MagMag},    // 29
    {Two("F12 Balcd"), XY},                      // 30
    {Two("F14 Balcd"), XY},                      // 31
    {Two("Torque 12", "Flywl Torque"), MagMag},  // 32
    {Two("Current FFT"), XY},                    // 33: real and imaginary part
    {Two("Current FFT"), MagAng},                // 34: magnitude and phase
}};

// Joins each caption to its slot contents by index at compile time. N comes from the slot table,
// so only captions 0..N-1 are read; for example, N = 32 reads Preset4_Caption[0..31] and ignores
// the rest.
template <std::size_t N>
constexpr std::array<PresetRow, N> Rows(const std::array<std::string_view, 41>& captions,
                                        const std::array<SlotContents, N>& slots) {
    std::array<PresetRow, N> rows{};
    for (std::size_t k = 0; k < N; ++k) rows[k] = {captions[k], slots[k].functions, slots[k].components};
    return rows;
}

// The rows hold string_views into constexpr literals of static storage duration, so a reference
// returned by Preset_Row stays valid for the whole program.
constexpr auto Preset4_Rows = Rows(Preset4_Caption, Preset4_Slots);
constexpr auto Preset2_Rows = Rows(Preset2_Caption, Preset2_Slots);

int Row_Count(PresetKind kind) { return kind == PresetKind::Four ? Preset4Count : Preset2Count; }

// The spectrum rows close each table.
int First_Spectrum_Row(PresetKind kind) { return kind == PresetKind::Four ? 31 : 33; }

// The last row offered before the spectrum rows.
int Last_Offered_Row(const Model& m, PresetKind kind) {
    const bool four = kind == PresetKind::Four;
    // Balancing results take precedence over dynamics. The four-slot box offers rows 1..30 with
    // Balance_Done, 1..25 with only Dynamics_Done, and otherwise the kinematic rows 1..10; the
    // two-slot box offers 1..32, 1..26 or 1..11.
    if (m.Balance_Done) return four ? 30 : 32;
    if (m.Dynamics_Done) return four ? 25 : 26;
    return four ? 10 : 11;
}

}  // namespace

// The enum's values are the slot counts themselves (Four is 4, Two is 2), so renumbering the enum
// changes how many slots are filled and confirmed.
int Slot_Count(PresetKind kind) { return static_cast<int>(kind); }

const PresetRow& Preset_Row(PresetKind kind, int row) {
    // Row 0 is the placeholder and is refused along with every row past the count.
    if (row < 1 || row > Row_Count(kind)) throw RunError(ErrorNumber::SubscriptOutOfRange);
    return kind == PresetKind::Four ? Checked(Preset4_Rows, row) : Checked(Preset2_Rows, row);
}

// Linear search in table order in which the first exact match wins; case and blanks must agree. A
// return of 0 tells Choose to leave the boxes as they are.
int Find_Preset(PresetKind kind, std::string_view caption) {
    for (int row = 1; row <= Row_Count(kind); ++row) {
        if (Preset_Row(kind, row).caption == caption) return row;
    }
    return 0;
}

std::vector<std::string> Load_Presets(const Model& m, PresetKind kind) {
    std::vector<std::string> captions;
    // Example: a four-slot box after dynamics, without balancing but with a spectrum, lists rows
    // 1..25 and then row 31, 26 captions in all.
    for (int row = 1; row <= Last_Offered_Row(m, kind); ++row) captions.emplace_back(Preset_Row(kind, row).caption);
    // The spectrum rows depend only on FFT_Done and are appended after whichever block was
    // offered. Rows between that block and the first spectrum row, such as 26..30 without
    // balancing, are skipped.
    if (m.FFT_Done) {
        for (int row = First_Spectrum_Row(kind); row <= Row_Count(kind); ++row) {
            captions.emplace_back(Preset_Row(kind, row).caption);
        }
    }
    return captions;
}

}  // namespace vantrel
