#pragma once

#include <concepts>
#include <type_traits>

#include "engine/base/objects/object.h"
#include "game/core/events/global_subscriber.h"
#include "game/core/events/stand_in.h"

namespace core {

/// The only road from gameplay to the screens, and between components that must not know each
/// other. The handler interfaces are in events/.
///
///     EventBus::Subscribe(this);
///     EventBus::RaiseEvent(&IShopUIHandler::CloseShop);
///     EventBus::RaiseEvent(&IMessageUIHandler::ShowMessagePanel, "NoWater");
///     EventBus::RaiseEvent<ITrakerHandler>([&](auto& handler) { handler.OnShow(zone); });
///
/// The last form is only needed for overloads that take the same number of arguments, and does not
/// reach an `IStandIn`, which answers single members without implementing the interface.
///
/// A raise calls the interface's subscribers at once, in the order they subscribed. One that throws
/// is logged and the rest are still called. During a raise, a subscriber that leaves is not called
/// any more, and one that joins waits for the next raise.
class EventBus {
  /// Keeps an argument out of deduction, so that it converts as it would in a plain call.
  template <class T>
  using Given = std::type_identity_t<T>;

 public:
  /// Subscribes an `engine::Object` under every handler interface it implements or stands in for,
  /// until it unsubscribes or is destroyed. One that subscribes twice is called twice.
  template <std::derived_from<engine::Object> T>
  static void Subscribe(T* subscriber) {
    static_assert(std::is_base_of_v<IGlobalSubscriber, T>, "it implements no handler interface");
    Add(*subscriber);
  }

  /// Takes back the object's first subscription, if it has one.
  static void Unsubscribe(const engine::Object* subscriber);

  /// Calls `action(handler)` with every subscriber of `Handler`.
  template <class Handler, std::invocable<Handler&> Action>
  static void RaiseEvent(Action action) {
    Deliver(
        ListIndex<Handler>(), &action,
        [](void* action, void* handler) {
          (*static_cast<Action*>(action))(*static_cast<Handler*>(handler));
        },
        nullptr);
  }

  // One form for each number of arguments: that is what picks among a call's overloads.

  template <class Handler>
  static void RaiseEvent(void (Handler::*call)()) {
    Call<Handler>(call);
  }
  template <class Handler, class A>
  static void RaiseEvent(void (Handler::*call)(A), Given<A> a) {
    Call<Handler>(call, a);
  }
  template <class Handler, class A, class B>
  static void RaiseEvent(void (Handler::*call)(A, B), Given<A> a, Given<B> b) {
    Call<Handler>(call, a, b);
  }
  template <class Handler, class A, class B, class C>
  static void RaiseEvent(void (Handler::*call)(A, B, C), Given<A> a, Given<B> b, Given<C> c) {
    Call<Handler>(call, a, b, c);
  }
  template <class Handler, class A, class B, class C, class D>
  static void RaiseEvent(void (Handler::*call)(A, B, C, D), Given<A> a, Given<B> b, Given<C> c,
                         Given<D> d) {
    Call<Handler>(call, a, b, c, d);
  }
  template <class Handler, class A, class B, class C, class D, class E>
  static void RaiseEvent(void (Handler::*call)(A, B, C, D, E), Given<A> a, Given<B> b, Given<C> c,
                         Given<D> d, Given<E> e) {
    Call<Handler>(call, a, b, c, d, e);
  }
  template <class Handler, class... Many>
    requires(sizeof...(Many) > 5)
  static void RaiseEvent(void (Handler::*call)(Many...), Given<Many>... arguments) {
    Call<Handler>(call, arguments...);
  }

 private:
  template <class Handler, class... Parameters, class... Arguments>
  static void Call(void (Handler::*member)(Parameters...), Arguments&... arguments) {
    using Member = void (Handler::*)(Parameters...);
    auto reach = [&](Handler* handler, IStandIn<Member>* standIn) {
      if (handler) {
        (handler->*member)(arguments...);
      } else if (standIn) {
        standIn->Answer(member, arguments...);
      }
    };
    using Reaching = decltype(reach);
    Deliver(
        ListIndex<Handler>(), &reach,
        [](void* reach, void* handler) {
          (*static_cast<Reaching*>(reach))(static_cast<Handler*>(handler), nullptr);
        },
        [](void* reach, void* object) {
          // Its type is asked only now, as a stand-in need not answer every member.
          (*static_cast<Reaching*>(reach))(
              nullptr, dynamic_cast<IStandIn<Member>*>(static_cast<engine::Object*>(object)));
        });
  }

  /// An interface gets its list at its first raise.
  template <class Handler>
  static int ListIndex() {
    static_assert(std::is_base_of_v<IGlobalSubscriber, Handler>, "not a handler interface");
    static const int index =
        AddList([](engine::Object& object) -> void* { return dynamic_cast<Handler*>(&object); },
                [](engine::Object& object) {
                  return dynamic_cast<IStandsInFor<Handler>*>(&object) != nullptr;
                });
    return index;
  }

  using Reach = void (*)(void* context, void* subscriber);

  static void Add(engine::Object& subscriber);
  static int AddList(void* (*asHandler)(engine::Object&), bool (*standsIn)(engine::Object&));
  /// `answer` reaches the stand-ins, if there is one.
  static void Deliver(int listIndex, void* context, Reach call, Reach answer);
};

}  // namespace core
