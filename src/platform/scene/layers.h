// Layers go by name, in code and in content. content/data/layers.json lists them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class Json;
class Reader;

/// What a node is to contacts and queries.
class Layer {
 public:
  static constexpr int kMost = 32;

  /// "Default".
  Layer() = default;
  /// Needs no content, so it can make a constant.
  explicit Layer(std::string_view name);

  int Index() const { return index_; }
  const std::string& Name() const;
  bool operator==(const Layer&) const = default;
  void Read(const Json& json, Reader& reader);

 private:
  uint8_t index_ = 0;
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
class SortingLayer {
 public:
  /// "Default".
  SortingLayer();
  explicit SortingLayer(std::string_view name);

  int Index() const { return index_; }
  const std::string& Name() const;
  bool operator==(const SortingLayer&) const = default;
  void Read(const Json& json, Reader& reader);

 private:
  uint8_t index_ = 0;
};
