#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics/ContactRecorder.h"

namespace plat {

// The contacts that began in one physics step, gathered into meetings: all contacts between the
// same two objects are one meeting, whichever of the two each contact names first. Each meeting
// names first the object made first (objects' ids count up as they are made), meetings come in
// the order of those two ids, and each holds its contacts in the order they began. So the order
// is the scene's own, whatever order Box2D found and began the contacts in (which follows its
// tree's shape and the ids it hands out).
//
// Contacts are sorted by pair rather than each compared with every meeting so far, so a crowded
// step (thousands of contacts beginning at once) costs n log n, not n squared; the buffers are
// kept from step to step, so a step allocates nothing once they have grown.
class ContactMeetings {
 public:
  // Replaces the meetings with those of `contacts`.
  void Gather(const std::vector<ContactEvent>& contacts);

  std::size_t Count() const { return meetings_.size(); }
  // The meeting's two objects by id, the one made first first.
  std::uint64_t First(std::size_t meeting) const { return meetings_[meeting].first; }
  std::uint64_t Second(std::size_t meeting) const { return meetings_[meeting].second; }
  // The contacts of one meeting, as Box2D named their sides.
  std::span<const ContactEvent> Contacts(std::size_t meeting) const;

 private:
  struct Key {
    std::uint64_t low;
    std::uint64_t high;
    std::size_t order;  // where the contact began among the step's contacts
  };
  struct Meeting {
    std::uint64_t first;
    std::uint64_t second;
    std::size_t begin;  // its contacts in grouped_
    std::size_t end;
  };

  std::vector<Key> keys_;
  std::vector<ContactEvent> grouped_;
  std::vector<Meeting> meetings_;
};

}  // namespace plat
