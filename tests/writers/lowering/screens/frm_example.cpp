// A screen that writes the model's flags itself.
void Example(Model& m, bool solved) {
    m.Saved = false;
    m.Dynamics_Done = solved;
    m.Calc_Done = true;  // a run's result is the drive's to raise
    m.Balance_Done = true;  // its own results, but not handed in as work
    m.Changed_Since_Loaded = true;
    m.Saved = true;  // a save ends the work in the way in alone
}
