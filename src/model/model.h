// The one linkage the program works on: its geometry, drive, display
// settings, kinematic results and the flags that say which results are valid.
// Other subsystems' state shares the block through the bases.
#pragma once

#include <array>
#include <string>

#include "model/dynamics_state.h"
#include "model/output_state.h"
#include "model/synthesis_state.h"
#include "model/table.h"

namespace vantrel {

struct Model : DynamicsState, SynthesisState, OutputState {
    // --- Geometry. Results are in the ground-link frame: origin O2, x along O2->O4.
    float L1 = 0, L2 = 0, L3 = 0, L4 = 0;
    float Rpa = 0;                  // A to the coupler point P
    float Delta3 = 0;               // rad, at A from line AB to P
    float Delta3_Deg = 0;           // always written with Delta3
    std::string Delta3_Str;
    float Theta1_Deg = 0;           // ground angle, always written with Theta1_Rad
    float Theta1_Rad = 0;
    float O4x = 0, O4y = 0;         // global frame
    float O4x_Rot = 0, O4y_Rot = 0; // turned into the ground-link frame
    bool Polar_Ground = true;
    bool Is_Parallelogram = false;
    int Assembly_Mode = 1;          // 1 open, 2 crossed
    int Branch_Sign = -1;           // -1 open, +1 crossed
    std::string Assembly_Str = "Open";
    std::string Grashof_Code;       // "Y", "N", "SC" or "NL"

    // --- Drive of the crank.
    int Calc_Type = 3;  // 1 one position, 2 time steps, 3 crank angles, 4 cam import, 5 linkage import
    float Theta0 = 0;           // deg
    float Omega2_Input = 0;     // rad/s
    float Alpha2 = 0;           // rad/s^2
    float Omega2 = 0;
    float Min_Theta = 0, Max_Theta = 0, Delta_Theta = 0;             // rad
    float Min_Theta_Deg = 0, Max_Theta_Deg = 0, Delta_Theta_Deg = 0; // deg
    std::string Min_Theta_Str, Max_Theta_Str, Delta_Theta_Str;
    float Start_Time = 0, Delta_Time = 0, End_Time = 0;
    int N_Steps = 0;
    std::string Angle_Mode = "abs";
    std::array<float, PositionCount> Drive_Pos{};
    int Drive_Factor = 1;
    float Drive_Offset = 0, Arm_Angle = 0;
    float Arm_Length = 0, Cam_Radius = 0, Roller_Radius = 0, Cam_X = 0, Cam_Y = 0;
    std::string SVA_File_Name;
    std::array<float, PositionCount> Torque_Data{};
    int Torque_Steps = 0;  // the last position of the imported torque: N_Steps of the run it came for

    // --- Identity and display settings.
    std::string Model_Name, Description, Model_Kind;
    int Design_No = 1;
    std::string Model_Date, Model_Time;
    std::string File_Path;          // the model's own file: the one Save writes
    int Units = 1;
    int Print_Step = 10;
    long Anim_Delay = 16383;
    int Anim_Cycles = 1;
    int Anim_Wait = 10;
    int Step_Inc = 1;
    float Zoom = 1.0f;
    float Line_Angle = 90;
    int Unit_Label_Count = 18;

    // --- Working state of the position being solved.
    float Theta2 = 0, Theta3 = 0, Theta4 = 0;
    float Omega3 = 0, Omega4 = 0, Alpha3 = 0, Alpha4 = 0;
    float Alpha2_Driven = 0;
    double Sin2 = 0, Cos2 = 0, Sin3 = 0, Cos3 = 0, Sin4 = 0, Cos4 = 0;
    double Sin3_Delta3 = 0, Cos3_Delta3 = 0;
    float Omega2_Sq = 0, Omega3_Sq = 0, Omega4_Sq = 0;
    float Ax = 0, Ay = 0, Bx = 0, By = 0, Px = 0, Py = 0;
    float I13x = 0, I13y = 0, I13_Dx = 0, I13_Dy = 0, I13_U = 0, I13_V = 0;
    float I13_U0 = 0, I13_V0 = 0, Moving_X = 0, Moving_Y = 0, A0x = 0, A0y = 0;
    float Theta3_0 = 0, Sin3_0 = 0, Cos3_0 = 0;
    bool Centrode_Reference_Set = false;  // the reference pose above belongs to this run
    int Intersect_Err = 0;
    std::string Message;

    // --- Kinematic results, first index the position.
    PerPosition<4> Theta{};         // deg: theta2, theta3, theta4 (global), transmission angle
    PerPosition<3> Omega{};         // links 2, 3, 4
    PerPosition<3> Alpha{};
    PointsPerPosition<4> Pos{};     // A, B, P
    PointsPerPosition<6> Vel{};     // A, B, P; centres of gravity of links 2, 4, 3
    PointsPerPosition<8> Acc{};     // A, B, P; B (n, t); P in coupler frame; CGs of links 3, 2, 4
    PerPosition<2> W_Ratio{};       // omega4 / omega2
    PerPosition<2> T_Ratio{};       // T4 / T2
    PerPosition<2> Fixed_Centrode{};
    PerPosition<2> Moving_Centrode{};
    std::array<bool, PositionCount> Assembled{};
    std::array<bool, PositionCount> Centrode_Defined{};  // both centrodes hold this position's I13
    std::array<bool, PositionCount> T_Ratio_Defined{};   // the rocker moves: T_Ratio holds omega2 / omega4

    // --- Geometry by link number: 0 Rpa, 1..4 L1..L4, 5, 6 O4, 7, 8 O4 rotated.
    std::array<float, 9> Link{};

    // --- Result-valid and state flags.
    bool Calc_Done = false;
    bool Dynamics_Done = false;
    bool Balance_Done = false;
    bool Synth_Done = false;
    bool FFT_Done = false;
    bool From_DiskFile = false;
    bool Saved = false;
    // The model is more than a file or New gave it: edited, converted,
    // another cognate, imported, calculated or solved since.
    bool Changed_Since_Loaded = false;
    bool Cam_Driven = false;
    bool Link_Driven = false;
    bool Problem_Flag = false;
    bool Torque_Imported = false;
    bool Reload_Lists = true;
    bool Input_Active = false;

    // --- Further shared values.
    bool Startup_Flag = false;
    std::string Program_Name, File_Tag, Version, Release_Date, Revision, Program_Title, App_Path;
    std::string Check_File;
    std::string File_ID, File_Version, File_Subversion;
    std::string User_Name;
    std::array<std::string, 21> Unit_Label{};
    int Digits_Length = 0, Len_Decimals = 0, Digits_Force = 0, Digits_Torque = 0;
    int Digits_Mass = 0, Digits_Inertia = 0;
    bool Full_Screen = false;
    int Step_Index = 0;
    int Drag_Target = 0;  // 0 crank, 1 rocker, 2 coupler point, 3 ground, 4 coupler
    std::string Trace_Opt = "N", Clear_Opt = "Y", Hide_Links = "N", Centrode_Opt = "N";
    std::string Cplr_Curve_Opt = "Y", Cplr_Lines_Opt = "N";
    bool Design_Changed = false;
    float Spare_Angle = 0;
};

}  // namespace vantrel
