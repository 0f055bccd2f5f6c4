/*
 * Reads friend ids into a shuffled list and deals them out in batches that wrap around its end.
 */
#include "services/social/friends.h"

#include "platform/core.h"

std::vector<std::string> SocialFriends::Read(const std::string& raw) {
  Json answer = Json::Parse(raw).value_or(Json());
  std::vector<std::pair<int, std::string>> keyed;
  for (const Json& entry : answer["data"].Items()) {
    if (entry["id"].IsText()) keyed.emplace_back(Random::Range(0, std::numeric_limits<int>::max()), entry["id"].Text());
  }
  // Sorting by the random keys does the shuffling; equal keys fall back to the order of the ids.
  std::ranges::sort(keyed);
  std::vector<std::string> ids;
  for (auto& [key, id] : keyed) ids.push_back(std::move(id));
  for (size_t i = 0; i < ids.size(); ++i) {
    std::swap(ids[i], ids[static_cast<size_t>(Random::Range(static_cast<int>(i), static_cast<int>(ids.size())))]);
  }
  return ids;
}

std::vector<std::string> SocialFriends::NextBatch(const std::vector<std::string>& friends, int& offset) {
  std::vector<std::string> batch;
  if (friends.empty()) return batch;
  // The cap at the list's size keeps a batch from taking one position twice. With 120 friends and
  // offset 100 it takes 100 to 119, then 0 to 29, and leaves offset at 30.
  size_t count = std::min(kMostInvited, friends.size());
  for (size_t i = 0; i < count; ++i) batch.push_back(friends[(static_cast<size_t>(offset) + i) % friends.size()]);
  offset = static_cast<int>((static_cast<size_t>(offset) + count) % friends.size());
  return batch;
}
