/*
 * Sorts a step's contacts by object pair, then cuts the sorted run into meetings that index into
 * one shared array.
 */
#include "platform/physics/ContactMeetings.h"

#include <algorithm>
#include <tuple>

namespace plat {

void ContactMeetings::Gather(const std::vector<ContactEvent>& contacts) {
  keys_.clear();
  for (std::size_t i = 0; i < contacts.size(); ++i) {
    const auto [low, high] = std::minmax(contacts[i].a.object, contacts[i].b.object);
    keys_.push_back({low, high, i});
  }
  std::sort(keys_.begin(), keys_.end(), [](const Key& x, const Key& y) {
    // The order breaks ties because std::sort is not stable.
    return std::tie(x.low, x.high, x.order) < std::tie(y.low, y.high, y.order);
  });

  grouped_.clear();
  meetings_.clear();
  for (std::size_t begin = 0, end = 0; begin < keys_.size(); begin = end) {
    // Pairs (2,5), (1,3), (5,2) become meeting (1,3) over [0,1) and (2,5) over [1,3).
    end = begin + 1;
    while (end < keys_.size() && keys_[end].low == keys_[begin].low && keys_[end].high == keys_[begin].high) ++end;
    for (std::size_t k = begin; k < end; ++k) grouped_.push_back(contacts[keys_[k].order]);
    meetings_.push_back({keys_[begin].low, keys_[begin].high, begin, end});
  }
}

// The span points into grouped_, so the next Gather invalidates it.
std::span<const ContactEvent> ContactMeetings::Contacts(std::size_t meeting) const {
  const Meeting& found = meetings_[meeting];
  return std::span<const ContactEvent>(grouped_).subspan(found.begin, found.end - found.begin);
}

}  // namespace plat
