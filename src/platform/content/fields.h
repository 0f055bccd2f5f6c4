// The lists that make a class known to content. Each stands once, in the class's .cpp; listed fields are public.
//
//   COMPONENT(DivingMine, BaseBulletCustom, hangTime, diveSpeed, lamp);
//   ASSET(ShopData, Asset, itemDatas);           a document of its own
//   RECORD(AreaDamage, IDamage, radius);         held in an Owned<>, chosen by "class"
//   FIELDS(ShotInfo, shot, afterDelay);          a plain struct, held by value
//   OPERATIONS(HomePanel, OnClickShop, ShowTab); methods of at most one argument that content calls by name
#pragma once

#include <cstddef>

#include "platform/content/codecs.h"
#include "platform/scene/component.h"

#define COMPONENT(Class, Base, ...) \
  REGISTER_CLASS(Class, (fields::Describe<Class, Base, Component>(#Class)), __VA_ARGS__)
#define ASSET(Class, Base, ...) REGISTER_CLASS(Class, (fields::Describe<Class, Base, Asset>(#Class)), __VA_ARGS__)
#define RECORD(Class, Base, ...) REGISTER_CLASS(Class, (fields::Describe<Class, Base, Record>(#Class)), __VA_ARGS__)
#define FIELDS(Struct, ...) REGISTER_CLASS(Struct, (ClassInfo{#Struct, &typeid(Struct)}), __VA_ARGS__)
#define OPERATIONS(Class, ...) \
  AT_START_UP(__COUNTER__) = Classes::RegisterOperations(typeid(Class), {FOR_EACH(OPERATION_INFO, Class, __VA_ARGS__)})

namespace fields {

template <class T>
inline constexpr FieldType kType = {
    [](void* field, const Json& json, Reader& reader) { Codec<T>::Read(*static_cast<T*>(field), json, reader); },
    [](void* to, const void* from, Copier& copier) {
      Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), copier);
    },
    [](const void* field, Validator& validator) { Codec<T>::Check(*static_cast<const T*>(field), validator); }};

template <class Class, class Base, class Kind>
ClassInfo Describe(const char* name) {
  static_assert(std::derived_from<Class, Base> && std::derived_from<Base, Kind>);
  ClassInfo info{name, &typeid(Class)};
  if constexpr (!std::same_as<Base, Kind>) {
    info.baseType = &typeid(Base);
    info.toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<Class*>(self)); };
  }
  if constexpr (!std::is_abstract_v<Class>) {
    info.create = []() -> Object* { return new Class(); };
    if constexpr (std::same_as<Kind, Component>) info.hooks = Component::HooksOf<Class>();
    if constexpr (std::same_as<Kind, Record> && std::is_copy_constructible_v<Class>) {
      info.clone = [](const Object& original) -> Object* { return new Class(static_cast<const Class&>(original)); };
    }
  }
  return info;
}

template <class Class, class Result, class Argument>
std::decay_t<Argument> ArgumentOf(Result (Class::*)(Argument));

template <class Class, auto method>
constexpr OperationInfo DescribeOperation(const char* name) {
  if constexpr (std::invocable<decltype(method), Class&>) {
    return {name, [](Object& target, const Json&) { (static_cast<Class&>(target).*method)(); },
            [](const Json&, Reader& reader) { reader.Fail("the operation takes no argument"); }};
  } else {
    using Argument = decltype(ArgumentOf(method));
    return {name,
            [](Object& target, const Json& json) {
              Argument argument{};
              Reader().Read(argument, json);
              (static_cast<Class&>(target).*method)(argument);
            },
            [](const Json& json, Reader& reader) {
              Argument argument{};
              reader.Read(argument, json);
            }};
  }
}

}  // namespace fields

#define REGISTER_CLASS(Class, info, ...) \
  AT_START_UP(__COUNTER__) = Classes::Register(info, {FOR_EACH(FIELD_INFO, Class, __VA_ARGS__)})
#define FIELD_INFO(Class, name) FieldInfo{#name, offsetof(Class, name), &fields::kType<decltype(Class::name)>},
#define OPERATION_INFO(Class, name) fields::DescribeOperation<Class, &Class::name>(#name),
#define AT_START_UP(number) AT_START_UP_AS(number)
#define AT_START_UP_AS(number) [[maybe_unused]] static const bool registered##number

// Applies a macro to each of up to 85 names: every rescan takes one more.
#define FOR_EACH(macro, Class, ...) __VA_OPT__(RESCAN_64(FOR_EACH_STEP(macro, Class, __VA_ARGS__)))
#define FOR_EACH_STEP(macro, Class, first, ...) \
  macro(Class, first) __VA_OPT__(FOR_EACH_AGAIN PARENTHESES(macro, Class, __VA_ARGS__))
#define FOR_EACH_AGAIN() FOR_EACH_STEP
#define PARENTHESES ()
#define RESCAN_64(...) RESCAN_16(RESCAN_16(RESCAN_16(RESCAN_16(__VA_ARGS__))))
#define RESCAN_16(...) RESCAN_4(RESCAN_4(RESCAN_4(RESCAN_4(__VA_ARGS__))))
#define RESCAN_4(...) RESCAN(RESCAN(RESCAN(RESCAN(__VA_ARGS__))))
#define RESCAN(...) __VA_ARGS__
