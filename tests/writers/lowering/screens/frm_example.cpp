// A screen that writes the model's flags itself.
void Example(Model& m, bool solved) {
    m.Saved = false;
    m.Dynamics_Done = solved;
    m.Calc_Done = true;  // a run's result is the drive's to raise
    m.Dynamics_Done = true;  // its own results are in: allowed
    m.Changed_Since_Loaded = true;
}
