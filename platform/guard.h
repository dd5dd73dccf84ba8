#pragma once
// The guard every handler runs behind. Qt is not built to be unwound by an exception: one
// that leaves a slot passes through the framework's event delivery, leaks its event and
// leaves its state undefined. So each handler is wrapped where it is connected: what it
// lets escape is shown in the error box and the handler returns normally; the program goes
// on. Application::notify stays as the last resort for code that is not connected here.

#include <QObject>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

// Shows the error box for an escaped exception ("Si è verificato un errore imprevisto.",
// then its text when it has one).
void reportEscapedError(const char* what);

// Runs `body`; an exception it throws is reported and goes no further.
template <class F>
void runGuarded(F&& body) noexcept {
  try {
    std::forward<F>(body)();
  } catch (const std::exception& e) {
    try {
      reportEscapedError(e.what());
    } catch (...) {
    }
  } catch (...) {
    try {
      reportEscapedError(nullptr);
    } catch (...) {
    }
  }
}

// A handler wrapped in the guard, taking the signal's arguments as the handler does.
template <class F>
auto guarded(F handler) {
  return [handler = std::move(handler)](auto&&... args) mutable noexcept {
    runGuarded([&] {
      if constexpr (std::is_invocable_v<F&, decltype(args)...>)
        std::invoke(handler, std::forward<decltype(args)>(args)...);
      else
        std::invoke(handler);
    });
  };
}

// connect() with the handler behind the guard: a lambda or function, or a member function
// of `receiver`. The connection ends with `receiver`, as Qt's own does.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection on(Sender* sender, Signal signal, const QObject* receiver, Handler handler) {
  return QObject::connect(sender, signal, receiver, guarded(std::move(handler)));
}

template <class Sender, class Signal, class Receiver, class Owner, class R, class... Args>
  requires std::is_base_of_v<Owner, Receiver>
QMetaObject::Connection on(Sender* sender, Signal signal, Receiver* receiver, R (Owner::*slot)(Args...)) {
  return QObject::connect(sender, signal, receiver,
                          guarded([receiver, slot](Args... args) { (receiver->*slot)(std::forward<Args>(args)...); }));
}

}  // namespace platform
