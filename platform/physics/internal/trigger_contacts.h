#pragma once
// The trigger-contact bookkeeping shared by the 3D and 2D worlds: the pairs overlapping after a
// step are compared with those of the step before, and every TriggerReceiver (or
// TriggerReceiver2D) on both objects hears Enter, Stay or Exit. Internal to platform/physics.

#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/object.h"

namespace platform::internal {

using ContactKey = std::pair<std::uint64_t, std::uint64_t>;
template <class C>
using ContactPairs = std::map<ContactKey, std::pair<Ref<C>, Ref<C>>>;

// Adds the pair of `a` and `b` to `pairs`, keyed by their instance ids in order.
template <class C>
void AddContact(ContactPairs<C>& pairs, C& a, C& b) {
  std::uint64_t ia = a.InstanceId(), ib = b.InstanceId();
  if (ia < ib) pairs.emplace(ContactKey(ia, ib), std::make_pair(Ref<C>(&a), Ref<C>(&b)));
  else pairs.emplace(ContactKey(ib, ia), std::make_pair(Ref<C>(&b), Ref<C>(&a)));
}

// Drops every pair holding the collider with instance id `id`, without telling anyone.
template <class C>
void DropContacts(ContactPairs<C>& pairs, std::uint64_t id) {
  for (auto p = pairs.begin(); p != pairs.end();)
    p = (p->first.first == id || p->first.second == id) ? pairs.erase(p) : std::next(p);
}

template <class Receiver, class C>
struct ContactMethods {
  void (Receiver::*enter)(C&);
  void (Receiver::*stay)(C&);
  void (Receiver::*exit)(C&);
};

// Tells the receivers on `self`'s object of `other`.
template <class Receiver, class C>
void Deliver(void (Receiver::*method)(C&), const Ref<C>& self, const Ref<C>& other) {
  if (!self || !other) return;
  GameObject& object = self->gameObject();
  // A snapshot: a receiver may add or remove components.
  std::vector<Ref<Component>> receivers;
  for (std::size_t i = 0; i < object.ComponentCount(); ++i)
    if (dynamic_cast<Receiver*>(&object.ComponentAt(i))) receivers.emplace_back(&object.ComponentAt(i));
  for (const Ref<Component>& r : receivers) {
    if (!r || !r->IsActiveAndEnabled() || !other) continue;
    try {
      (dynamic_cast<Receiver*>(r.Get())->*method)(*other.Get());
    } catch (const std::exception& e) {
      Log::Error("exception in a trigger callback on '" + r->Name() + "'");
      Log::Exception(e);
    }
  }
}

// Replaces `stored` by `now` and reports the differences: Enter for new pairs, Stay for kept
// ones, then Exit for pairs that parted.
template <class Receiver, class C>
void ReportContacts(ContactPairs<C>& stored, ContactPairs<C> now, ContactMethods<Receiver, C> methods) {
  ContactPairs<C> previous = std::move(stored);
  stored = now;
  for (const auto& [key, pair] : now) {
    auto method = previous.count(key) ? methods.stay : methods.enter;
    Deliver<Receiver, C>(method, pair.first, pair.second);
    Deliver<Receiver, C>(method, pair.second, pair.first);
  }
  for (const auto& [key, pair] : previous)
    if (!now.count(key)) {
      Deliver<Receiver, C>(methods.exit, pair.first, pair.second);
      Deliver<Receiver, C>(methods.exit, pair.second, pair.first);
    }
}

}  // namespace platform::internal
