// A command that raises its results' flag and hands them in: allowed.
void Solved(Model& m) {
    m.Dynamics_Done = true;
    Results_In(m, ResultSet::Dynamics);
}
