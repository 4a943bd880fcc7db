// A tuft stands at one of this many turns about its foot.
const int kTurns = 16;
