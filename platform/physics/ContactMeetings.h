#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics/ContactRecorder.h"

namespace plat {

// The contacts that began in one physics step, gathered into meetings: all contacts between the
// same two objects are one meeting, whichever of the two each contact names first. Meetings come
// in the order their first contacts began, and each holds its contacts in the order they began.
//
// Contacts are sorted by pair rather than each compared with every meeting so far, so a crowded
// step (thousands of contacts beginning at once) costs n log n, not n squared; the buffers are
// kept from step to step, so a step allocates nothing once they have grown.
class ContactMeetings {
 public:
  // Replaces the meetings with those of `contacts`.
  void Gather(const std::vector<ContactEvent>& contacts);

  std::size_t Count() const { return meetings_.size(); }
  // The contacts of one meeting; the first names the meeting's two objects in their order.
  std::span<const ContactEvent> Contacts(std::size_t meeting) const;

 private:
  struct Key {
    std::uint64_t low;
    std::uint64_t high;
    std::size_t order;  // where the contact began among the step's contacts
  };
  struct Run {
    std::size_t first;  // order of the meeting's first contact
    std::size_t begin;  // its keys in keys_
    std::size_t end;
  };
  struct Span {
    std::size_t begin;
    std::size_t end;
  };

  std::vector<Key> keys_;
  std::vector<Run> runs_;
  std::vector<ContactEvent> grouped_;
  std::vector<Span> meetings_;
};

}  // namespace plat
