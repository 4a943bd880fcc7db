/*
 * Checks how callbacks behave when objects go away or lists change under them. Listeners are tied
 * to an owning Object, and each one writes what it heard into a string, so a single comparison
 * covers both who was called and in which order. The same kind of owner-bound callback then serves
 * to report the end of an Operation.
 */
#include "engine/base/objects/signal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/objects/operation.h"

namespace engine {
namespace {

struct Listener : Object {
  void Hear(int value) { heard += std::to_string(value); }
  void Beep() { heard += "!"; }

  std::string heard;
};

TEST(Ref, ReadsEmptyOnceItsObjectIsGoneEvenIfTheSlotIsReused) {
  auto first = std::make_unique<Listener>();
  const Ref<Listener> ref = first.get();
  first.reset();
  // Made only after the first object is gone, so that it may take over the slot the reference
  // still names.
  const Listener second;

  EXPECT_FALSE(ref);
  EXPECT_EQ(ref, nullptr);
  EXPECT_THROW(ref->Beep(), Error);
}

TEST(Signal, KeepsOrderAndDuplicatesAndDropsDeadOwners) {
  Signal<int> signal;
  Listener listener;
  auto mortal = std::make_unique<Listener>();
  signal.Add(&listener, &Listener::Hear);
  signal.Add(mortal.get(), &Listener::Hear);
  signal.Add(&listener, &Listener::Beep);
  signal.Add(&listener, &Listener::Hear);
  mortal.reset();

  signal(1);
  // Takes away only the last matching entry. The first Hear stays ahead of Beep, so the second
  // call adds "2!" and not "!2".
  signal.Remove(&listener, &Listener::Hear);
  signal(2);
  signal.Remove(&listener);
  signal(3);
  EXPECT_EQ(listener.heard, "1!12!");
}

TEST(Signal, SurvivesChangesAndReentryDuringACall) {
  Signal<int> signal;
  Listener first, removed, added;
  signal.Add(&first, [&](int value) {
    first.Hear(value);
    if (value != 1) return;
    signal.Remove(&removed);
    signal.Add(&added, &Listener::Hear);
    signal(2);
  });
  signal.Add(&removed, &Listener::Hear);
  signal.Add(&first, &Listener::Beep);

  signal(1);
  // The inner call runs to its end before the outer one goes on: "12" from the nested start, "!"
  // from the inner Beep, then "!" from the outer one. The listener added meanwhile hears 2 but not
  // 1.
  EXPECT_EQ(first.heard, "12!!");
  EXPECT_EQ(removed.heard, "");
  EXPECT_EQ(added.heard, "2");
}

TEST(Signal, MayBeDestroyedByItsListener) {
  auto signal = std::make_unique<Signal<>>();
  Listener listener;
  signal->Add(&listener, [&] { signal.reset(); });
  signal->Add(&listener, &Listener::Beep);
  (*signal)();
  // The first listener destroyed the signal, yet the call already under way still reaches the
  // second.
  EXPECT_EQ(listener.heard, "!");
}

TEST(Operation, EndsOnceAndTellsEarlyAndLateListeners) {
  const Operation<int> operation;
  Listener listener;
  const auto hear = [&](const Operation<int>& done) { listener.Hear(done.Result()); };
  operation.WhenDone(&listener, hear);
  EXPECT_THROW(operation.Result(), Error);

  operation.Succeed(4);
  operation.Fail("too late");
  operation.WhenDone(&listener, hear);
  // One 4 comes from the listener that was waiting and one from the listener added after the end;
  // the late failure changes nothing.
  EXPECT_EQ(listener.heard, "44");
}

}  // namespace
}  // namespace engine
