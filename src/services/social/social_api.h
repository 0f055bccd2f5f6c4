// The older way to the social network: queries, feed posts and invitations, each reporting how it ended.
#pragma once

#include "platform/engine.h"

ENUM(SocialAction, JustLogin, PostScreenShot, InviteFriend, PostFeed, InviteFriendSelector);
ENUM(ActionState, Success, Error, Cancel, PermisionNotPermitted);

struct SocialAnswer;

class SocialAPI {
 public:
  static SocialAPI& Instance();

  std::vector<std::string> friends;
  int offset = 0;
  std::string inviteFriend_title = "Invite Friend";
  std::string inviteFriend_message = "Hi friend, This is great game to play";
  std::string lastResponse;  // of the last query
  std::string ApiQuery;      // the last query
  std::string FeedToId, UriLink, FeedLinkName, FeedLinkCaption, FeedLinkDescription, UriPicture, FeedMediaSource;
  std::string apiVersion = "v2.0";
  bool userFriendPermissed = false;
  Callback<SocialAction, ActionState> onActionFinished;

  void Init();
  void LogOut();
  // Signing in is left to the network's own screens.
  void Login() {}
  void LoginForPublish() {}

  /// A GET; the answer goes to `lastResponse`.
  void Query(const std::string& query);
  void PostFeed(const std::string& message);
  /// The network's share dialog, with the feed fields above.
  void ShareFeed();
  /// The first time reads the friends; each later time invites the next batch of them.
  void InviteFriends();
  /// Through the network's own choice of friends who do not play yet.
  void InviteFriendsBySelector(Callback<const SocialAnswer&> onAnswer);

 private:
  void Report(SocialAction action, ActionState state) { onActionFinished(action, state); }
};
