#pragma once

#include <utility>

#include "game/core/events/global_subscriber.h"

namespace core {

/// The mark of a subscriber that answers members of interfaces without implementing them.
class IStandInMark : public virtual IGlobalSubscriber {};

/// The mark of one that answers some members of `Handler`.
template <class Handler>
class IStandsInFor : public virtual IStandInMark {};

/// A subscriber that answers raises of `Member`, any member of that type of a handler interface,
/// without implementing the interface. It is called in its turn among the interface's subscribers,
/// so one class can answer single members of many interfaces. It hears only the raises that name a
/// member, not those that pass a function, for a function needs the whole interface.
template <class Member>
class IStandIn;

template <class Handler, class... Arguments>
class IStandIn<void (Handler::*)(Arguments...)> : public virtual IStandsInFor<Handler> {
 public:
  /// Answers a raise of `member`.
  virtual void Answer(void (Handler::*member)(Arguments...), Arguments... arguments) = 0;
};

/// Fills `IStandIn<Member>` with a call of `Self::Answered(member, arguments...)`, a member
/// template, so that a class that stands in for members of several types answers them in one place.
template <class Self, class Member>
class StandIn;

template <class Self, class Handler, class... Arguments>
class StandIn<Self, void (Handler::*)(Arguments...)>
    : public IStandIn<void (Handler::*)(Arguments...)> {
 public:
  void Answer(void (Handler::*member)(Arguments...), Arguments... arguments) final {
    static_cast<Self&>(*this).Answered(member, std::forward<Arguments>(arguments)...);
  }
};

}  // namespace core
