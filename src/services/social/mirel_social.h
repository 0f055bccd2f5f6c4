// Sharing and inviting through the social network, for any menu that wants them. This build knows no network that a
// player signs in to, so every call ends in its sign-in failing and does nothing more.
#pragma once

#include "platform/engine.h"

class MirelSocial {
 public:
  /// What to go on with once the player has signed in.
  enum Task {
    None = -1,
    ShareScreenShotTask = 0,
    InviteFriendsTask = 1,
    PostFeedTask = 2,
    InviteFriendsSecondTask = 3
  };

  static MirelSocial& Instance();

  int taskAfterLogin = None;
  std::vector<std::string> friends;  // read once
  int offset = 0;                    // where the next batch of invitations starts
  Action callback;                   // after an invitation went out
  // The arguments of the task that waits for a sign-in.
  std::string content, screenShot, message, name, description, link, picture;
  bool hasPublishFeedRole = false;

  void Login();
  void LoginForPublishFeed();
  /// `screenShot` is a PNG.
  void ShareScreenShot(const std::string& content, const std::string& screenShot);
  void PostFeed(const std::string& message, const std::string& name, const std::string& description,
                const std::string& link, const std::string& picture);
  /// Invites the next batch of friends; `onInvited` runs once they are asked, which also counts for a reward.
  void InviteFriends(Action onInvited);
  /// The same with no reward.
  void InviteFriendsSecond();

 private:
  void ResumeTask();
  void ReadPermissions(bool askAgain);
  void Invite(bool second);
  void OnInvited(const struct SocialAnswer& answer);
};
