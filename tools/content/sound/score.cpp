/*
 * Maps the keys of a score recipe to struct members and says which must be given. The descriptions
 * nest: a score holds tracks, a track holds an instrument and notes, and an instrument holds
 * partials and noise. Optional members have their defaults in score.h.
 */
#include "tools/content/sound/score.h"

#include "engine/base/fields/fields.h"

namespace content {

void Partial::Describe(engine::Fields<Partial>& fields) {
  fields.Optional("ratio", &Partial::ratio);
  fields.Optional("level", &Partial::level);
  fields.Optional("decay", &Partial::decay);
}

void Noise::Describe(engine::Fields<Noise>& fields) {
  fields.Optional("level", &Noise::level);
  fields.Optional("decay", &Noise::decay);
  fields.Optional("width", &Noise::width);
}

// Nothing is required, but with no partials and the default noise level of 0 an instrument adds no
// sound.
void Instrument::Describe(engine::Fields<Instrument>& fields) {
  fields.Optional("partials", &Instrument::partials);
  fields.Optional("noise", &Instrument::noise);
  fields.Optional("attack", &Instrument::attack);
  fields.Optional("release", &Instrument::release);
  fields.Optional("vibrato", &Instrument::vibrato);
  fields.Optional("slide", &Instrument::slide);
}

void Note::Describe(engine::Fields<Note>& fields) {
  fields.Required("time", &Note::time);
  fields.Required("length", &Note::length);
  fields.Required("pitch", &Note::pitch);
  fields.Optional("volume", &Note::volume);
}

void Track::Describe(engine::Fields<Track>& fields) {
  fields.Required("instrument", &Track::instrument);
  fields.Required("notes", &Track::notes);
  fields.Optional("pan", &Track::pan);
}

// At their default of 0, loopLength and reverb switch off those steps in Synthesise.
void Score::Describe(engine::Fields<Score>& fields) {
  fields.Required("tracks", &Score::tracks);
  fields.Optional("loopLength", &Score::loopLength);
  fields.Optional("reverb", &Score::reverb);
  fields.Optional("peak", &Score::peak);
}

}  // namespace content
