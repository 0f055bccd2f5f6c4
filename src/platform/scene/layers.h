// Layers go by name, in code and in content. content/data/layers.json lists them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class Json;
class Reader;

/// A name kept as a small index. `Named` is the kind of name; the names of each kind are in a list of their own.
template <class Named>
class NameIndex {
 public:
  int Index() const { return index_; }
  const std::string& Name() const;
  bool operator==(const NameIndex&) const = default;
  /// Takes only a name that content lists.
  void Read(const Json& json, Reader& reader);

 protected:
  uint8_t index_ = 0;
};

/// What a node is to contacts and queries.
class Layer : public NameIndex<Layer> {
 public:
  static constexpr int kMost = 32;

  /// "Default".
  Layer() = default;
  /// Needs no content, so it can make a constant.
  explicit Layer(std::string_view name);
};

/// A set of layers; in content, a list of names.
struct LayerMask {
  uint32_t bits = 0;

  LayerMask() = default;
  LayerMask(Layer layer) : bits(1u << layer.Index()) {}
  LayerMask(std::initializer_list<Layer> layers);
  static LayerMask All();
  /// The layers that the given one has contacts with.
  static LayerMask TouchedBy(Layer layer);

  bool Contains(Layer layer) const { return bits >> layer.Index() & 1; }
  void Read(const Json& json, Reader& reader);
};

/// A band of the picture. Later ones in the content's list are drawn over earlier ones.
class SortingLayer : public NameIndex<SortingLayer> {
 public:
  /// "Default".
  SortingLayer();
  explicit SortingLayer(std::string_view name);
};
