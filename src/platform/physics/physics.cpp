// Each frame the colliders' bounds are sorted into one list for each layer, and only the lists of layers that touch
// are compared. In a shooter one side of every such pair is short, so comparing all with all beats keeping a tree.
#include "platform/physics/physics.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include "platform/base/gaps.h"
#include "platform/base/prefetch.h"
#include "platform/core.h"

COMPONENT(Body, Component, velocity, spin, gravityScale, mass, drag);

namespace {

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
const b2Transform kNoTransform({0, 0}, b2Rot(0));

class Box2dShape {
 public:
  explicit Box2dShape(const Shape& shape) : isCircle_(shape.corners == 1) {
    circle_.m_p = ToBox2d(shape.points[0]);
    circle_.m_radius = shape.radius;
    polygon_.m_radius = 0;
    polygon_.m_count = shape.corners;
    for (int i = 0; i < shape.corners; ++i) {
      Vec2 edge = Normalized(shape.points[(i + 1) % shape.corners] - shape.points[i]);
      polygon_.m_vertices[i] = ToBox2d(shape.points[i]);
      polygon_.m_normals[i] = {edge.y, -edge.x};
    }
  }
  const b2Shape* Get() const { return isCircle_ ? static_cast<const b2Shape*>(&circle_) : &polygon_; }

 private:
  bool isCircle_;
  b2CircleShape circle_;
  b2PolygonShape polygon_;
};

bool Overlap(const Shape& a, const Shape& b) {
  if (a.corners == 1 && b.corners == 1) return glm::distance(a.points[0], b.points[0]) <= a.radius + b.radius;
  return b2TestOverlap(Box2dShape(a).Get(), 0, Box2dShape(b).Get(), 0, kNoTransform, kNoTransform);
}

}  // namespace

struct Contacts {
  /// A collider gets a new serial each time it is enabled, so that it enters afresh. One disabled leaves a gap that it
  /// takes again when it comes back.
  struct Entry {
    Collider* collider;  // null in a gap
    Node* node;          // its node, which the pass over all asks for ahead
    // A circle's shape, kept here by its setters, so that the pass over all reads only its node.
    Vec2 offset;
    float radius;
    bool isCircle;

    static Entry Of(Collider& collider) {
      bool isCircle = collider.isCircle_;
      float radius = isCircle ? static_cast<CircleCollider&>(collider).Radius() : 0;
      return {&collider, collider.GetNodePointer(), collider.Offset(), radius, isCircle};
    }
    [[gnu::always_inline]] Bounds WorldBounds() const {
      if (!isCircle) return collider->WorldBounds();
      Node& fresh = node->FreshInPass();
      if (!fresh.FreshUpright()) return CircleCollider::BoundsOn(fresh, offset, radius);
      Vec2 center = Vec2(fresh.FreshPosition()) + offset;  // as `BoundsOn` has it for an upright node
      return {center - radius, center + radius};
    }
  };
  struct Side {
    uint64_t serial;
    Ref<Collider> collider;

    bool IsLive() const { return collider && collider->IsRunning() && serials[collider->place_] == serial; }
  };
  struct Pair {
    Side older, newer;
    uint8_t listened;  // the trigger hooks that either side's node may have
    auto Key() const { return std::pair(older.serial, newer.serial); }
  };
  /// A list for each edge, which lets the compiler compare several bounds at a time. The lists keep the length of the
  /// longest frame, of which the first `count` places are this frame's.
  struct LayerList {
    Layer layer;
    size_t count = 0;
    std::vector<float> left, bottom, right, top;
    std::vector<uint32_t> places;

    [[gnu::always_inline]] void Add(const Bounds& bounds, uint32_t place) {
      if (count == places.size()) [[unlikely]] {
        size_t longer = std::max<size_t>(64, 2 * count);
        for (auto* edges : {&left, &bottom, &right, &top}) edges->resize(longer);
        places.resize(longer);
      }
      left[count] = bounds.min.x;
      bottom[count] = bounds.min.y;
      right[count] = bounds.max.x;
      top[count] = bounds.max.y;
      places[count++] = place;
    }
  };

  /// Where a collider of the scene keeps its entry current.
  static Entry* EntryOf(const Collider& collider) {
    uint32_t place = collider.place_;
    return place != kNoPlace && entries[place].collider == &collider ? &entries[place] : nullptr;
  }

  inline static std::vector<Entry> entries;
  /// Beside the entries, as only the pairs read them, so that the pass over all reads less.
  inline static std::vector<uint64_t> serials;
  inline static std::vector<Ref<Collider>> holders;  // for closing the gaps, as one may have gone while off
  inline static size_t gaps = 0;
  inline static std::vector<Pair> touching, touchedBefore;

  static void SortByLayer(std::span<LayerList> lists) {
    for (LayerList& list : lists) list.count = 0;
    if (gaps > entries.size() / 4) {
      gaps = 0;
      CloseGaps(
          entries, holders, [](Collider& holder) -> uint32_t& { return holder.place_; },
          [](uint32_t place) { return entries[place].collider; }, serials);
    }
    for (uint32_t i = 0, count = static_cast<uint32_t>(entries.size()); i < count; ++i) {
      if (i + Prefetch::kAhead < count) {
        const Entry& ahead = entries[i + Prefetch::kAhead];
        if (!ahead.isCircle) Prefetch::Lines(ahead.collider, 128);
        __builtin_prefetch(ahead.node);  // its pose, on its first line; the few that need its axes too wait for them
      }
      const Entry& entry = entries[i];
      if (!entry.collider) continue;
      Bounds bounds = entry.WorldBounds();
      if (bounds.IsEmpty()) continue;
      Layer layer = entry.node->GetLayer();
      LayerList& list = lists[layer.Index()];
      list.layer = layer;
      list.Add(bounds, i);
    }
  }

  static void Compare(const LayerList& few, const LayerList& many) {
    constexpr size_t kBlock = 32;
    for (size_t i = 0; i < few.count; ++i) {
      auto near = [&, left = few.left[i], bottom = few.bottom[i], right = few.right[i], top = few.top[i]](size_t j) {
        return int{many.left[j] <= right} & int{many.right[j] >= left} & int{many.bottom[j] <= top} &
               int{many.top[j] >= bottom};
      };
      for (size_t first = &few == &many ? i + 1 : 0; first < many.count; first += kBlock) {
        size_t end = std::min(first + kBlock, many.count);
        int nearCount = 0;
        for (size_t j = first; j < end; ++j) nearCount += near(j);
        for (size_t j = first; nearCount > 0; ++j) {
          if (!near(j)) continue;
          --nearCount;
          AddIfTouching(few.places[i], many.places[j]);
        }
      }
    }
  }

  /// A circle's from its entry, as `CircleCollider::WorldShape` makes it, without a look at the collider.
  static Shape ShapeAt(uint32_t place) {
    const Entry& entry = entries[place];
    if (!entry.isCircle) return entry.collider->WorldShape();
    Bounds bounds = entry.WorldBounds();
    return {.radius = bounds.Size().x / 2, .points = {bounds.Center()}};
  }

  static void AddIfTouching(uint32_t older, uint32_t newer) {
    if (serials[newer] < serials[older]) std::swap(older, newer);
    const Entry &first = entries[older], &second = entries[newer];
    if (first.node == second.node) return;
    if (!Overlap(ShapeAt(older), ShapeAt(newer))) return;
    uint8_t listened = first.node->TriggerHooks() | second.node->TriggerHooks();
    // A place taken is its holder's, whose handle spares a look at the collider.
    touching.push_back({{serials[older], holders[older]}, {serials[newer], holders[newer]}, listened});
  }

  /// Only to the components that override the hook. `everyPair` when some node has gained a listener since the pairs
  /// were found, so that none is spared by what was true then.
  static void Deliver(const Pair& pair, void (Component::*hook)(Ref<Collider>), Component::Hook bit, bool everyPair) {
    if (!everyPair && !(pair.listened & bit)) return;
    for (const Side* side : {&pair.older, &pair.newer}) {
      if (side->IsLive()) side->collider->GetNodePointer()->PrefetchComponents();
    }
    for (auto [self, other] : {std::pair(pair.older, pair.newer), std::pair(pair.newer, pair.older)}) {
      for (size_t i = 0; self.IsLive() && other.IsLive(); ++i) {
        const auto& components = self.collider->GetNodePointer()->Components();
        if (i == components.size()) break;
        Component* listener = components[i].get();
        // One that has no such hook would run the empty one: it is spared the call.
        if (listener->Overrides(bit) && listener->IsRunning()) {
          Guarded(listener, [&, &other = other] { (listener->*hook)(other.collider); });
        }
      }
    }
  }

  static void Find() {
    static LayerList lists[Layer::kMost];
    SortByLayer(lists);
    touching.swap(touchedBefore);
    touching.clear();
    for (int a = 0; a < Layer::kMost; ++a) {
      for (int b = a; b < Layer::kMost && lists[a].count; ++b) {
        if (!lists[b].count || !LayerMask::TouchedBy(lists[a].layer).Contains(lists[b].layer)) continue;
        bool aIsShorter = lists[a].count < lists[b].count;
        Compare(lists[aIsShorter ? a : b], lists[aIsShorter ? b : a]);
      }
    }
    std::ranges::sort(touching, {}, &Pair::Key);

    static uint32_t hooksSeen = 0;
    bool everyPair = std::exchange(hooksSeen, Node::TriggerHooksGrown()) != Node::TriggerHooksGrown();
    auto exit = [everyPair](const Pair& pair) {
      Deliver(pair, &Component::OnTriggerExit, Component::kTriggerExit, everyPair);
    };
    auto old = touchedBefore.begin();
    for (size_t i = 0; i < touching.size(); ++i) {
      // The hooks reach both sides' components, which lie anywhere. Ask for the pairs ahead in steps, each reading only
      // what the one before has brought: the colliders, their nodes, the nodes' lists of components. Those of a pair
      // that no side listens to are never read.
      PrefetchPair(touching, i + 6, [](const Collider* collider) { Prefetch::Lines(collider, 64); });
      PrefetchPair(touching, i + 4,
                   [](const Collider* collider) { Prefetch::Lines(collider->GetNodePointer(), sizeof(Node)); });
      PrefetchPair(touching, i + 2, [](const Collider* collider) {
        const auto& components = collider->GetNodePointer()->Components();
        Prefetch::Lines(components.data(), components.size() * sizeof(components[0]));
      });
      PrefetchPair(touching, i + 1, [](const Collider* collider) {
        collider->GetNodePointer()->PrefetchComponents(Prefetch::kComponentBytes);
      });
      const Pair& pair = touching[i];
      while (old != touchedBefore.end() && old->Key() < pair.Key()) exit(*old++);
      bool stays = old != touchedBefore.end() && old->Key() == pair.Key();
      old += stays;
      if (stays) {
        Deliver(pair, &Component::OnTriggerStay, Component::kTriggerStay, everyPair);
      } else {
        Deliver(pair, &Component::OnTriggerEnter, Component::kTriggerEnter, everyPair);
      }
    }
    while (old != touchedBefore.end()) exit(*old++);
  }

  template <class Ask>
  static void PrefetchPair(const std::vector<Pair>& pairs, size_t index, Ask ask) {
    if (index >= pairs.size() || !pairs[index].listened) return;
    for (const Side* side : {&pairs[index].older, &pairs[index].newer}) {
      if (const Collider* collider = side->collider.Pointer()) ask(collider);
    }
  }

  /// In the order enabled.
  template <class Visit>
  static void ForEachNear(Bounds area, LayerMask layers, Visit visit) {
    static auto& near = *new std::vector<uint32_t>;  // never freed, as the engine may close from an exit handler
    near.clear();
    for (uint32_t i = 0; i < entries.size(); ++i) {
      Collider* collider = entries[i].collider;
      if (!collider || !layers.Contains(collider->GetLayer())) continue;
      if (Bounds bounds = collider->WorldBounds(); !bounds.IsEmpty() && bounds.Overlaps(area)) near.push_back(i);
    }
    std::ranges::sort(near, {}, [](uint32_t place) { return serials[place]; });
    for (uint32_t place : near) visit(*entries[place].collider);
  }
};

void Collider::OnEnable() {
  static uint64_t lastSerial = 0;
  auto& entries = Contacts::entries;
  auto& serials = Contacts::serials;
  Contacts::Entry entry = Contacts::Entry::Of(*this);
  if (place_ != kNoPlace) {
    entries[place_] = entry;
    serials[place_] = ++lastSerial;
    --Contacts::gaps;
  } else {
    place_ = static_cast<uint32_t>(entries.size());
    entries.push_back(entry);
    serials.push_back(++lastSerial);
    Contacts::holders.push_back(this);
  }
}

void Collider::OnDisable() {
  Contacts::entries[place_].collider = nullptr;
  ++Contacts::gaps;
}

void Physics::FindContacts() { Contacts::Find(); }

void Collider::SetOffset(Vec2 to) {
  offset = to;
  if (Contacts::Entry* entry = Contacts::EntryOf(*this)) entry->offset = to;
}

void CircleCollider::SetRadius(float to) {
  radius = to;
  if (Contacts::Entry* entry = Contacts::EntryOf(*this)) entry->radius = to;
}

std::vector<RayHit> Physics::CastRayAll(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
  std::vector<RayHit> hits;
  length = std::min(length, 1000.f);  // far beyond the field, and finite
  Vec2 step = Normalized(direction), end = origin + step * length;
  if (!(length > 0) || step == Vec2(0)) return hits;
  Contacts::ForEachNear({glm::min(origin, end), glm::max(origin, end)}, layers, [&](Collider& collider) {
    b2RayCastOutput hit;
    if (!Box2dShape(collider.WorldShape()).Get()->RayCast(&hit, {ToBox2d(origin), ToBox2d(end), 1}, kNoTransform, 0))
      return;
    float distance = hit.fraction * length;
    hits.push_back({&collider, origin + step * distance, {hit.normal.x, hit.normal.y}, distance});
  });
  std::ranges::sort(hits, {}, &RayHit::distance);
  return hits;
}

RayHit Physics::CastRay(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
  std::vector<RayHit> hits = CastRayAll(origin, direction, length, layers);
  return hits.empty() ? RayHit() : hits.front();
}

RayHit Physics::CastLine(Vec2 from, Vec2 to, LayerMask layers) {
  return CastRay(from, to - from, glm::distance(from, to), layers);
}

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
  std::vector<Ref<Collider>> found;
  if (!(radius >= 0)) return found;
  Contacts::ForEachNear({center - radius, center + radius}, layers, [&](Collider& collider) {
    if (Overlap({.radius = radius, .points = {center}}, collider.WorldShape())) found.push_back(&collider);
  });
  return found;
}

void Body::OnUpdate() {
  float delta = Time::Delta();
  velocity.y -= 9.81f * gravityScale * delta;
  velocity /= 1 + drag * delta;
  if (velocity != Vec2(0)) Move(velocity * delta);
  if (spin != 0) Rotate({0, 0, spin * delta});
}
