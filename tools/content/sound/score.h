#pragma once

#include <vector>

#include "engine/base/fields/fields_fwd.h"

namespace content {

/// One sine wave of an instrument's tone.
struct Partial {
  static void Describe(engine::Fields<Partial>& fields);

  float ratio = 1;  ///< Of the note's frequency.
  float level = 1;
  float decay = 0;  ///< Seconds in which it falls to a third; 0 holds it.
};

/// Noise that is filtered to a band around the note's frequency.
struct Noise {
  static void Describe(engine::Fields<Noise>& fields);

  float level = 0;
  float decay = 0;  ///< As for a partial.
  float width = 1;  ///< From 0.1, a whistle, to 2, a hiss.
};

struct Instrument {
  static void Describe(engine::Fields<Instrument>& fields);

  std::vector<Partial> partials;
  Noise noise;
  float attack = 0.005f;  ///< Seconds to fade in,
  float release = 0.1f;   ///< and to fade out after the note's end.
  float vibrato = 0;      ///< In semitones.
  float slide = 0;        ///< Semitones by which the pitch moves over the note's length.
};

struct Note {
  static void Describe(engine::Fields<Note>& fields);

  float time = 0;    ///< Seconds.
  float length = 0;  ///< Seconds.
  float pitch = 0;   ///< In semitones; 60 is middle C.
  float volume = 1;
};

struct Track {
  static void Describe(engine::Fields<Track>& fields);

  Instrument instrument;
  std::vector<Note> notes;
  float pan = 0;  ///< From -1, left, to 1.
};

/// A tune or an effect, as content/kit/sound.lua writes it.
struct Score {
  static void Describe(engine::Fields<Score>& fields);

  std::vector<Track> tracks;
  float loopLength = 0;  ///< Seconds. What rings on past it is mixed into the start. 0 for no loop.
  float reverb = 0;      ///< From 0 to 1.
  float peak = 0.7f;     ///< The loudest sample, from 0 to 1.
};

}  // namespace content
