// Each frame the colliders' bounds are sorted into one list for each layer, and only the lists of layers that touch
// are compared. In a shooter one side of every such pair is short, so comparing all with all beats keeping a tree.
// The bounds and layers lie in compact lists of their own, kept current as the nodes move and the shapes change, so
// that the pass over all reads no collider and no node.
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
  };
  /// What the bounds of a circle or an upright box need, so that a move reads only its node.
  struct Form {
    enum Kind : uint8_t { kCircle, kBox, kOther } kind;
    Vec2 offset, extent;  // the radius in x, or the box's size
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
  /// The bounds of the colliders on one layer, a list for each edge, which lets the compiler compare several at a time.
  /// One that leaves makes a gap, whose bounds meet nothing, and the next to come takes it.
  struct LayerList {
    Layer layer;
    std::vector<float> left, bottom, right, top;
    std::vector<uint32_t> places;
    std::vector<uint32_t> gaps;

    size_t Count() const { return places.size() - gaps.size(); }
    void Set(uint32_t slot, const Bounds& to) {
      bool meets = !to.IsEmpty();
      constexpr float kFar = std::numeric_limits<float>::infinity();
      left[slot] = meets ? to.min.x : kFar;
      bottom[slot] = meets ? to.min.y : kFar;
      right[slot] = meets ? to.max.x : -kFar;
      top[slot] = meets ? to.max.y : -kFar;
    }
    Bounds At(uint32_t slot) const { return {{left[slot], bottom[slot]}, {right[slot], top[slot]}}; }
  };

  inline static std::vector<Entry> entries;
  // Beside the entries, each by place: what the pair tests read, what a move reads, and where its bounds are.
  inline static std::vector<uint64_t> serials;
  inline static std::vector<Form> forms;
  inline static std::vector<uint8_t> listened;  // its node's `TriggerHooks`
  inline static std::vector<Layer> layers;
  inline static std::vector<uint32_t> slots;         // in its layer's list, while on
  inline static std::vector<Ref<Collider>> holders;  // for closing the gaps, as one may have gone while off
  inline static size_t gaps = 0;
  inline static LayerList lists[Layer::kMost];
  inline static std::vector<Pair> touching, touchedBefore;

  static Form FormOf(const Collider& collider) {
    if (auto* circle = dynamic_cast<const CircleCollider*>(&collider)) {
      return {Form::kCircle, circle->Offset(), {circle->Radius(), 0}};
    }
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) return {Form::kBox, box->Offset(), box->Size()};
    return {Form::kOther, collider.Offset(), {}};
  }

  static void Join(uint32_t place, Layer layer) {
    LayerList& list = lists[layer.Index()];
    list.layer = layer;
    uint32_t slot = static_cast<uint32_t>(list.places.size());
    if (list.gaps.empty()) {
      for (auto* edges : {&list.left, &list.bottom, &list.right, &list.top}) edges->emplace_back();
      list.places.push_back(place);
    } else {
      slot = list.gaps.back();
      list.gaps.pop_back();
      list.places[slot] = place;
    }
    layers[place] = layer;
    slots[place] = slot;
  }

  static void Leave(uint32_t place) {
    LayerList& list = lists[layers[place].Index()];
    list.Set(slots[place], {});
    list.gaps.push_back(std::exchange(slots[place], kNoPlace));
  }

  static Bounds BoundsAt(uint32_t place) { return lists[layers[place].Index()].At(slots[place]); }

  /// Its node has moved, turned or changed layer, or its shape has changed.
  static void Update(uint32_t place, Node& node) {
    const Form& form = forms[place];
    listened[place] = node.TriggerHooks();
    if (node.GetLayer() != layers[place]) {
      Leave(place);
      Join(place, node.GetLayer());
    }
    Bounds to;
    if (form.kind == Form::kCircle) {
      to = CircleCollider::BoundsOn(node, form.offset, form.extent.x);
    } else if (form.kind == Form::kBox && node.IsUpright() && form.extent.x != 0 && form.extent.y != 0) {
      // The same sums as BoxCollider::WorldBounds
      Vec2 at = node.Position(), half = glm::abs(form.extent) / 2.f;
      to = {at + (form.offset - half), at + (form.offset + half)};
    } else {
      to = entries[place].collider->WorldBounds();
    }
    lists[layers[place].Index()].Set(slots[place], to);
  }

  static void CloseGapsIfMany() {
    if (gaps <= entries.size() / 4) return;
    gaps = 0;
    CloseGaps(
        entries, holders, [](Collider& holder) -> uint32_t& { return holder.place_; },
        [](uint32_t place) { return entries[place].collider; }, serials, forms, listened, layers, slots);
    for (uint32_t place = 0; place < entries.size(); ++place) {
      Node::SetFollowerPlace(entries[place].collider->follower_, place);
      lists[layers[place].Index()].places[slots[place]] = place;
    }
  }

  static void Compare(const LayerList& few, const LayerList& many) {
    constexpr size_t kBlock = 32;
    for (size_t i = 0; i < few.places.size(); ++i) {
      if (!(few.left[i] <= few.right[i])) continue;  // a gap
      auto near = [&, left = few.left[i], bottom = few.bottom[i], right = few.right[i], top = few.top[i]](size_t j) {
        return int{many.left[j] <= right} & int{many.right[j] >= left} & int{many.bottom[j] <= top} &
               int{many.top[j] >= bottom};
      };
      for (size_t first = &few == &many ? i + 1 : 0; first < many.places.size(); first += kBlock) {
        size_t end = std::min(first + kBlock, many.places.size());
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

  static void AddIfTouching(uint32_t older, uint32_t newer) {
    if (serials[newer] < serials[older]) std::swap(older, newer);
    Collider *first = entries[older].collider, *second = entries[newer].collider;
    if (first->GetNodePointer() == second->GetNodePointer()) return;
    if (!Overlap(first->WorldShape(), second->WorldShape())) return;
    touching.push_back(
        {{serials[older], first}, {serials[newer], second}, static_cast<uint8_t>(listened[older] | listened[newer])});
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
    CloseGapsIfMany();
    touching.swap(touchedBefore);
    touching.clear();
    for (int a = 0; a < Layer::kMost; ++a) {
      for (int b = a; b < Layer::kMost && lists[a].Count(); ++b) {
        if (!lists[b].Count() || !LayerMask::TouchedBy(lists[a].layer).Contains(lists[b].layer)) continue;
        bool aIsShorter = lists[a].places.size() < lists[b].places.size();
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
      if (entries[i].collider && layers.Contains(Contacts::layers[i]) && BoundsAt(i).Overlaps(area)) near.push_back(i);
    }
    std::ranges::sort(near, {}, [](uint32_t place) { return serials[place]; });
    for (uint32_t place : near) visit(*entries[place].collider);
  }
};

void Collider::OnEnable() {
  static uint64_t lastSerial = 0;
  auto& entries = Contacts::entries;
  if (place_ != kNoPlace) {
    entries[place_] = {this};
    Contacts::serials[place_] = ++lastSerial;
    Contacts::forms[place_] = Contacts::FormOf(*this);
    --Contacts::gaps;
  } else {
    place_ = static_cast<uint32_t>(entries.size());
    entries.push_back({this});
    Contacts::serials.push_back(++lastSerial);
    Contacts::forms.push_back(Contacts::FormOf(*this));
    Contacts::listened.emplace_back();
    Contacts::layers.emplace_back();
    Contacts::slots.emplace_back();
    Contacts::holders.push_back(this);
  }
  Contacts::Join(place_, GetLayer());
  follower_ = GetNodePointer()->Follow(&Contacts::Update, place_);
  Contacts::Update(place_, *GetNodePointer());
}

void Collider::OnDisable() {
  GetNodePointer()->Unfollow(std::exchange(follower_, kNoPlace));
  Contacts::entries[place_].collider = nullptr;
  Contacts::Leave(place_);
  ++Contacts::gaps;
}

void Collider::ShapeChanged() {
  if (follower_ == kNoPlace) return;
  Contacts::forms[place_] = Contacts::FormOf(*this);
  Contacts::Update(place_, *GetNodePointer());
}

void Physics::FindContacts() { Contacts::Find(); }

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
