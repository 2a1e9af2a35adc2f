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
    return std::tie(x.low, x.high, x.order) < std::tie(y.low, y.high, y.order);
  });

  runs_.clear();
  for (std::size_t begin = 0, end = 0; begin < keys_.size(); begin = end) {
    end = begin + 1;
    while (end < keys_.size() && keys_[end].low == keys_[begin].low && keys_[end].high == keys_[begin].high) ++end;
    runs_.push_back({keys_[begin].order, begin, end});
  }
  std::sort(runs_.begin(), runs_.end(), [](const Run& x, const Run& y) { return x.first < y.first; });

  grouped_.clear();
  meetings_.clear();
  for (const Run& run : runs_) {
    const std::size_t begin = grouped_.size();
    for (std::size_t k = run.begin; k < run.end; ++k) grouped_.push_back(contacts[keys_[k].order]);
    meetings_.push_back({begin, grouped_.size()});
  }
}

std::span<const ContactEvent> ContactMeetings::Contacts(std::size_t meeting) const {
  const Span& span = meetings_[meeting];
  return std::span<const ContactEvent>(grouped_).subspan(span.begin, span.end - span.begin);
}

}  // namespace plat
