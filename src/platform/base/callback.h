#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/object.h"

/// The owner of callbacks that belong to no object and last for the whole run.
Ref<Object> WholeRun();

/// A function with an owner: `{this, &Box::Close}` or `{this, [=] { ... }}`. The function may ignore the arguments.
/// Once the owner is gone the callback reads as empty, and calling an empty one does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Owner, class F>
  Callback(const Owner& owner, F function) : body_(NewBody(owner)) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      std::memcpy(body_->method.data(), &function, sizeof function);
      body_->function = [self = &*owner, function]([[maybe_unused]] Args... args) {
        if constexpr (std::invocable<F, decltype(self), Args...>) {
          (self->*function)(args...);
        } else {
          (self->*function)();
        }
      };
    } else if constexpr (std::invocable<F&, Args...>) {
      body_->function = std::move(function);
    } else {
      body_->function = [function](Args...) mutable { function(); };
    }
  }

  explicit operator bool() const { return body_ && body_->owner; }
  Ref<Object> Owner() const { return body_ ? body_->owner : nullptr; }

  /// What the function throws is logged and goes no further.
  void operator()(Args... args) const {
    if (!*this) return;
    std::shared_ptr<Body> body = body_;  // the function may overwrite this callback
    Guarded(body->owner, [&] { body->function(args...); });
  }

  /// Equal when they are copies of one callback, or name the same method of the same owner.
  bool operator==(const Callback& other) const {
    if (body_ == other.body_) return true;
    return body_ && other.body_ && body_->method != Method{} && body_->method == other.body_->method &&
           body_->owner == other.body_->owner;
  }

 private:
  using Method = std::array<uintptr_t, 2>;
  struct Body {
    Ref<Object> owner;
    Method method{};
    std::function<void(Args...)> function;
  };
  static std::shared_ptr<Body> NewBody(Ref<Object> owner) { return std::make_shared<Body>(Body{owner, {}, {}}); }

  std::shared_ptr<Body> body_;
};

using Action = Callback<>;

/// A list of callbacks, called in the order added. Listeners added or removed during a call count from the next one.
template <class... Args>
class Signal {
 public:
  void Add(Callback<Args...> listener) { Edit().push_back(std::move(listener)); }
  /// One that was added twice stays once.
  void Remove(const Callback<Args...>& listener) {
    List& list = Edit();
    auto last = std::find(list.rbegin(), list.rend(), listener);
    if (last != list.rend()) list.erase(std::next(last).base());
  }
  void Clear() { listeners_.reset(); }
  /// Whether any listener whose owner is still there would be called.
  bool Any() const {
    return listeners_ && std::any_of(listeners_->begin(), listeners_->end(), [](const auto& one) { return bool(one); });
  }
  bool Contains(const Callback<Args...>& listener) const {
    return listeners_ && std::find(listeners_->begin(), listeners_->end(), listener) != listeners_->end();
  }

  void operator()(Args... args) const {
    std::shared_ptr<List> listeners = listeners_;
    if (!listeners) return;
    for (const auto& listener : *listeners) listener(args...);
  }

 private:
  using List = std::vector<Callback<Args...>>;

  /// The list, copied first if a call is walking it, without the listeners whose owners are gone.
  List& Edit() {
    if (listeners_.use_count() != 1) listeners_ = std::make_shared<List>(listeners_ ? *listeners_ : List());
    std::erase_if(*listeners_, [](const auto& listener) { return !listener; });
    return *listeners_;
  }

  std::shared_ptr<List> listeners_;
};
