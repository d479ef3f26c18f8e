// A screen that names the model itself, and one that goes through the way in.
void Example(Model& m, Model* file, Hooks& hooks) {
    m.Design_No = m.Design_No + 1;
    file->File_Path = "a.vtr";
    Renamed(m, hooks, Origin::Work, {.User_Name = "Lab", .Model_Name = "Pump"});
    if (m.Model_Name == "Pump") return;
}
