#include "platform/scene/layers.h"

#include <deque>

#include "platform/base/strings.h"
#include "platform/content/fields.h"

namespace {

struct LayerTable : Asset {
  /// Every layer, with those that it touches. A pair need only be given one way round.
  OrderedMap<std::string, std::vector<std::string>> touches;
  std::vector<std::string> sorting;

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& [name, others] : touches) names.push_back(name);
    return names;
  }

  void Validate(Validator& validator) const override {
    for (const auto& [name, others] : touches) {
      for (const std::string& other : others) {
        if (!touches.Find(other)) validator.Fail(fmt::format("no layer \"{}\"{}", other, DidYouMean(other, Names())));
      }
    }
  }
};
ASSET(LayerTable, Asset, touches, sorting);

const LayerTable& Table() {
  static const LayerTable& table = *Content::Load<LayerTable>("data/layers");
  return table;
}

/// By index, in the order first mentioned.
std::deque<std::string>& LayerNames() {
  static auto& names = *new std::deque<std::string>{"Default"};  // never freed, as layers are asked for to the end
  return names;
}

bool IsOneOf(const std::vector<std::string>& names, std::string_view kind, const Json& json, Reader& reader) {
  if (std::ranges::count(names, json.Text())) return true;
  reader.Fail(fmt::format("no {} {}{}", kind, json.ToString(), DidYouMean(json.Text(), names)));
  return false;
}

}  // namespace

Layer::Layer(std::string_view name) {
  auto& names = LayerNames();
  index_ = std::ranges::find(names, name) - names.begin();
  if (index_ == kMost) throw std::length_error("too many layers");
  if (index_ == names.size()) names.emplace_back(name);
}

const std::string& Layer::Name() const { return LayerNames()[index_]; }

void Layer::Read(const Json& json, Reader& reader) {
  if (IsOneOf(Table().Names(), "layer", json, reader)) *this = Layer(json.Text());
}

LayerMask::LayerMask(std::initializer_list<Layer> layers) {
  for (Layer layer : layers) bits |= LayerMask(layer).bits;
}

LayerMask LayerMask::All() {
  LayerMask all;
  all.bits = ~0u;
  return all;
}

LayerMask LayerMask::TouchedBy(Layer layer) {
  static const auto matrix = [] {
    std::array<LayerMask, Layer::kMost> rows;
    for (const auto& [name, others] : Table().touches) {
      for (const std::string& other : others) {
        Layer a(name), b(other);
        rows[a.Index()].bits |= LayerMask(b).bits;
        rows[b.Index()].bits |= LayerMask(a).bits;
      }
    }
    return rows;
  }();
  return matrix[layer.Index()];
}

void LayerMask::Read(const Json& json, Reader& reader) {
  std::vector<Layer> layers;
  reader.Read(layers, json);
  bits = 0;
  for (Layer layer : layers) bits |= LayerMask(layer).bits;
}

SortingLayer::SortingLayer() {
  static const SortingLayer kDefault("Default");
  *this = kDefault;
}

SortingLayer::SortingLayer(std::string_view name) {
  const auto& names = Table().sorting;
  index_ = std::ranges::find(names, name) - names.begin();
  if (index_ == names.size()) throw std::invalid_argument(fmt::format("no sorting layer \"{}\"", name));
}

const std::string& SortingLayer::Name() const { return Table().sorting[index_]; }

void SortingLayer::Read(const Json& json, Reader& reader) {
  if (IsOneOf(Table().sorting, "sorting layer", json, reader)) *this = SortingLayer(json.Text());
}
