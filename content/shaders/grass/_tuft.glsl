// A tuft's "flip" is its turn, of this many, plus as many times its kind of blossom (0 for none).
const int kTurns = 16;
