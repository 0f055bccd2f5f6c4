#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <typeinfo>

class Validator;
struct ClassInfo;

/// Anything that a `Ref` can point at and that can own a callback: nodes, components, assets and records.
class Object {
 public:
  Object();
  Object(const Object&) : Object() {}  // a copy has an identity of its own
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  /// The name of the most derived class.
  std::string ClassName() const;
  /// How log lines name it.
  virtual std::string Describe() const { return ClassName(); }
  /// Checks the class's own rules on its fields. The content check calls it; the game does not.
  virtual void Validate(Validator&) const {}

 private:
  template <class>
  friend class Ref;

  static constexpr uint32_t kSlots = 1 << 21;
  static uint32_t generations_[kSlots];  // bumped when a slot's object goes

  uint32_t slot_;
};

std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowNone(const char* where);

/// A handle that reads as none once its object is destroyed. Using one that is none throws.
/// `T` may be an interface that the object implements, and need only be declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* pointer) {
    if (!pointer) return;
    pointer_ = pointer;
    if constexpr (std::derived_from<T, Object>) {
      slot_ = static_cast<const Object*>(pointer)->slot_;
    } else {
      slot_ = dynamic_cast<const Object&>(*pointer).slot_;
    }
    generation_ = Object::generations_[slot_];
  }
  template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : pointer_(other.Pointer()), slot_(other.slot_), generation_(other.generation_) {}

  /// Null when none. Never keep it across a frame.
  T* Pointer() const { return Object::generations_[slot_] == generation_ ? pointer_ : nullptr; }
  /// Where the object is or was, unchecked: only for asking the cache ahead, which reads nothing.
  const void* Address() const { return pointer_; }
  /// A number that no other living object has, for tables kept by object. Once this one has gone, another may have
  /// it: compare the handles too.
  uint32_t Slot() const { return slot_; }
  explicit operator bool() const { return Pointer() != nullptr; }
  T* operator->() const {
    T* pointer = Pointer();
    if (!pointer) [[unlikely]]
      ThrowNone(__PRETTY_FUNCTION__);
    return pointer;
  }
  T& operator*() const { return *operator->(); }

  /// The same object as another class or interface; none if it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Pointer());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return *this ? other && slot_ == other.slot_ : !other;
  }
  bool operator==(const T* other) const { return Pointer() == other; }

 private:
  template <class>
  friend class Ref;

  T* pointer_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

void LogFailure(Ref<Object> culprit, const std::exception& failure);

/// Runs game code. If it throws, that is logged under the object's name and the game goes on. The culprit, a handle or
/// a pointer, is looked at only then.
template <class Culprit, class F>
void Guarded(const Culprit& culprit, F&& code) {
  try {
    code();
  } catch (const std::exception& failure) {
    LogFailure(Ref<Object>(culprit), failure);
  }
}
