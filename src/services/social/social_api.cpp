/*
 * Passes queries, posts, shares and invitations on to the social network from one shared instance.
 * Its public fields hold the texts and links, so a caller fills them before PostFeed or ShareFeed
 * reads them. Query leaves its outcome in `lastResponse`, while InviteFriends reports through
 * `onActionFinished`; the feed post and the share dialog report nothing back.
 */
#include "services/social/social_api.h"

#include "platform/online/social.h"
#include "services/social/friends.h"

SocialAPI& SocialAPI::Instance() {
  static SocialAPI instance;
  return instance;
}

// Signing out right after the start means a session from an earlier run is not carried on.
void SocialAPI::Init() {
  Social::Init();
  LogOut();
}

void SocialAPI::LogOut() { Social::LogOut(); }

void SocialAPI::Query(const std::string& query) {
  ApiQuery = query;
  // The handler keeps its own copy of `query`, since ApiQuery may name a newer one by the time the
  // answer comes. When queries overlap, `lastResponse` holds whichever answer came last.
  Social::Query(query, {}, {WholeRun(), [this, query](const SocialAnswer& answer) {
                              if (!answer.Succeeded()) {
                                lastResponse = "Error Response:\n" + answer.error;
                              } else {
                                lastResponse = "Success Response:\n";
                                // For a picture query only the heading is kept, not the body.
                                if (query.find("/picture") == std::string::npos) lastResponse += answer.raw;
                              }
                            }});
}

void SocialAPI::PostFeed(const std::string& message) {
  Social::Query("me/feed",
                {{"message", message},
                 {"name", FeedLinkName},
                 {"link", UriLink},
                 {"picture", UriPicture},
                 {"caption", FeedLinkCaption}},
                nullptr);
}

void SocialAPI::ShareFeed() {
  Social::ShareLink({{"to", FeedToId},
                     {"link", UriLink},
                     {"linkName", FeedLinkName},
                     {"linkCaption", FeedLinkCaption},
                     {"linkDescription", FeedLinkDescription},
                     {"picture", UriPicture},
                     {"mediaSource", FeedMediaSource}},
                    nullptr);
}

void SocialAPI::InviteFriends() {
  // A player who is not signed in gets no report at all, so a caller must not wait for one.
  if (!Social::IsLoggedIn()) return;
  if (friends.empty()) {
    return Social::Query("/v2.0/me/invitable_friends", {}, {WholeRun(), [this](const SocialAnswer& answer) {
                                                              if (!answer.Succeeded())
                                                                return Report(SocialAction::InviteFriend,
                                                                              ActionState::Error);
                                                              // Success is not reported here either: the
                                                              // invitation itself goes out on the next call.
                                                              friends = SocialFriends::Read(answer.raw);
                                                            }});
  }
  SocialRequest request{.message = inviteFriend_message,
                        .title = inviteFriend_title,
                        .to = SocialFriends::NextBatch(friends, offset),
                        .mostRecipients = static_cast<int>(SocialFriends::kMostInvited)};
  Social::SendRequest(request, {WholeRun(), [this](const SocialAnswer& answer) {
                                  // Dropping the list makes the next call read the friends afresh.
                                  // `offset` is kept, and NextBatch wraps it into the new list: 50
                                  // with 30 friends starts at 20.
                                  friends.clear();
                                  // An answer that lacks either word counts as Cancel, whatever
                                  // the reason.
                                  bool sent = answer.raw.find("request") != std::string::npos &&
                                              answer.raw.find("to") != std::string::npos;
                                  Report(SocialAction::InviteFriend, sent ? ActionState::Success : ActionState::Cancel);
                                }});
}

// The network picks the friends here, so `friends` and `offset` play no part, and the answer goes
// straight to the caller instead of through Report.
void SocialAPI::InviteFriendsBySelector(Callback<const SocialAnswer&> onAnswer) {
  SocialRequest request{.message = inviteFriend_message,
                        .title = "Invite Friends",
                        .filters = {"app_non_users"},
                        .mostRecipients = static_cast<int>(SocialFriends::kMostInvited)};
  Social::SendRequest(request, std::move(onAnswer));
}
