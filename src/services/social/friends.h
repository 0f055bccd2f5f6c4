// What both of our social-network wrappers do with a player's friends.
#pragma once

#include <string>
#include <vector>

namespace SocialFriends {

inline constexpr size_t kMostInvited = 50;  // in one batch

/// The "id" of each entry of the answer's "data" list, in a random order; nothing for an answer that is not one.
std::vector<std::string> Read(const std::string& raw);
/// At most `kMostInvited` ids from `offset`, going on from the start when the end is reached; `offset` moves past them.
std::vector<std::string> NextBatch(const std::vector<std::string>& friends, int& offset);

}  // namespace SocialFriends
