// The one file that may lower the flags.
void Withdraw(Model& m) { m.Calc_Done = m.Dynamics_Done = false; }
void Loaded(Model& m) { m.Changed_Since_Loaded = false; }
void Saved_Now(Model& m) { m.Saved = true; }
