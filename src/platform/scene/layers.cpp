/*
 * Turns the names of layers into small indices and works out which layers touch. Layer names get
 * their index when first mentioned, from code or content, while a sorting layer's index is its
 * place in the content's list. The content table is loaded at the first need and kept. Reading
 * from JSON checks a name against that table, then goes through the same constructors as code
 * does.
 */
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
    // Each layer named as touched must have an entry of its own, even an empty one, so a misspelt
    // name is caught here.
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
  // "Default" holds index 0, which a default-made Layer has. Name() hands out references to these
  // strings, and a deque keeps them valid as it grows at its end.
  static auto& names = *new std::deque<std::string>{"Default"};  // never freed, as layers are asked for to the end
  return names;
}

/// Where the names of a kind are: all those met so far, by index, and those that content may give.
template <class Named>
struct Names;

// The two lists differ here: a layer made in code has an index, yet content may not name it unless
// the table lists it.
template <>
struct Names<Layer> {
  static constexpr std::string_view kKind = "layer";
  static const std::deque<std::string>& ByIndex() { return LayerNames(); }
  static std::vector<std::string> Listed() { return Table().Names(); }
};

template <>
struct Names<SortingLayer> {
  static constexpr std::string_view kKind = "sorting layer";
  static const std::vector<std::string>& ByIndex() { return Table().sorting; }
  static const std::vector<std::string>& Listed() { return Table().sorting; }
};

}  // namespace

template <class Named>
const std::string& NameIndex<Named>::Name() const {
  return Names<Named>::ByIndex()[index_];
}

template <class Named>
void NameIndex<Named>::Read(const Json& json, Reader& reader) {
  const auto& listed = Names<Named>::Listed();
  if (std::ranges::count(listed, json.Text())) {
    static_cast<Named&>(*this) = Named(json.Text());
  } else {
    reader.Fail(fmt::format("no {} {}{}", Names<Named>::kKind, json.ToString(), DidYouMean(json.Text(), listed)));
  }
}

// The templates' bodies are in this file only, so both kinds are instantiated here for the others
// to link to.
template class NameIndex<Layer>;
template class NameIndex<SortingLayer>;

Layer::Layer(std::string_view name) {
  auto& names = LayerNames();
  index_ = std::ranges::find(names, name) - names.begin();
  // A name not found gets the index one past the end. With 32 names known that is 32, which has no
  // bit in a mask, so it is refused before being added.
  if (index_ == kMost) throw std::length_error("too many layers");
  if (index_ == names.size()) names.emplace_back(name);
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
  // Built once, at the first call. If layer 1 lists layer 3, row 1 gains bit 3 and row 3 gains bit
  // 1. A layer that the table does not mention keeps an empty row.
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
  // The list replaces what the mask held, and an empty list leaves it empty.
  bits = 0;
  for (Layer layer : layers) bits |= LayerMask(layer).bits;
}

SortingLayer::SortingLayer() {
  // The lookup is done once and copied from then on. It needs content, and throws if "Default" is
  // not listed.
  static const SortingLayer kDefault("Default");
  *this = kDefault;
}

SortingLayer::SortingLayer(std::string_view name) {
  const auto& names = Table().sorting;
  index_ = std::ranges::find(names, name) - names.begin();
  if (index_ == names.size()) throw std::invalid_argument(fmt::format("no sorting layer \"{}\"", name));
}
