// A new model's state.
struct Model {
    bool Calc_Done = false;
    bool Saved = false;
    bool Changed_Since_Loaded = false;
};
