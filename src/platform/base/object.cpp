/*
 * Gives each living object a slot and counts generations per slot, by which a handle can tell that
 * its object is gone. Construction takes the slot freed last, or a fresh one if none is free.
 */
#include "platform/base/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/base/log.h"

uint32_t Object::generations_[Object::kSlots];

namespace {

uint32_t slotsUsed = 0;

std::vector<uint32_t>& FreeSlots() {
  static auto* slots = new std::vector<uint32_t>;  // outlives every static object
  return *slots;
}

}  // namespace

Object::Object() {
  auto& free = FreeSlots();
  if (free.empty()) {
    if (slotsUsed + 1 == kSlots) throw std::length_error("too many objects");
    // Counting starts at 1, so slot 0, which empty handles carry, belongs to no object.
    slot_ = ++slotsUsed;
  } else {
    slot_ = free.back();
    free.pop_back();
  }
}

Object::~Object() {
  // From here on the old handles no longer match, even once a new object takes the slot.
  ++generations_[slot_];
  FreeSlots().push_back(slot_);
}

std::string Object::ClassName() const { return TypeName(typeid(*this)); }

std::string TypeName(const std::type_info& type) {
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  std::string name = readable ? readable : type.name();
  std::free(readable);
  constexpr std::string_view kUnnamed = "(anonymous namespace)::";
  return name.starts_with(kUnnamed) ? name.substr(kUnnamed.size()) : name;
}

void ThrowNone(const char* where) {
  // The compiler's name for a template's member ends in "[T = ClassName]".
  std::string_view type = where;
  // In "[T = Foo]" the name starts after 5 characters, and 9 - 0 - 6 leaves its 3 without the
  // bracket.
  if (size_t start = type.rfind("[T = "); start != type.npos) type = type.substr(start + 5, type.size() - start - 6);
  throw std::logic_error(fmt::format("used a {} that is none", type));
}

void LogFailure(Ref<Object> culprit, const std::exception& failure) {
  Log::Error("{}: {}", culprit ? culprit->Describe() : "(destroyed)", failure.what());
}
