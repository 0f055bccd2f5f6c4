/*
 * Shares, posts and invites, signing the player in first where needed and then going on with what
 * was asked. A call that cannot run yet stores its arguments and a task number in the one
 * instance, and ResumeTask repeats it after the sign-in. There is a single slot for this, so a
 * later call replaces a task that still waits. Invitations also need the list of friends, which
 * one call loads and later calls use up batch by batch.
 */
#include "services/social/mirel_social.h"

#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/text/localization.h"
#include "data/data_manager.h"
#include "platform/online/social.h"
#include "services/social/friends.h"

namespace {

constexpr char kReadPermissions[] = "public_profile,user_friends";
constexpr char kPublish[] = "publish_actions";
constexpr char kInvitableFriends[] = "/me/invitable_friends?limit=1000";
constexpr int kRecipientsOnAScreen = 20;

bool SignedIn() { return Social::IsLoggedIn(); }

void Tell(const std::string& text) {
  Context::Confirm()->AddMessageYesNo("Info", text, nullptr, nullptr, "Yes", "No", false);
}

}  // namespace

MirelSocial& MirelSocial::Instance() {
  static MirelSocial instance;
  return instance;
}

// A player who is already signed in gets no ResumeTask from here, so the invite methods test
// SignedIn themselves and come here only when it is false.
void MirelSocial::Login() {
  if (SignedIn()) return;
  Social::LogIn(kReadPermissions, false, {WholeRun(), [this](const SocialAnswer& answer) {
                                            if (answer.Succeeded()) ResumeTask();
                                          }});
}

// Both paths end in ReadPermissions, because a sign-in alone does not show that posting was
// granted. Only a player who was signed in beforehand is asked again for a missing permission.
void MirelSocial::LoginForPublishFeed() {
  if (SignedIn()) return ReadPermissions(true);
  Social::LogIn(kReadPermissions, true, {WholeRun(), [this](const SocialAnswer& answer) {
                                           if (answer.Succeeded()) ReadPermissions(false);
                                         }});
}

// Sets hasPublishFeedRole and resumes the waiting task once the permission is found or newly
// granted. If the query fails or the player declines, the task stays in its slot.
void MirelSocial::ReadPermissions(bool askAgain) {
  Social::Query("/me/permissions", {}, {WholeRun(), [this, askAgain](const SocialAnswer& answer) {
                                          if (!answer.Succeeded()) return;
                                          if (answer.raw.find(kPublish) != std::string::npos) {
                                            hasPublishFeedRole = true;
                                            return ResumeTask();
                                          }
                                          if (!askAgain) return;
                                          Social::LogIn(kPublish, true, {WholeRun(), [this](const SocialAnswer& got) {
                                                                           if (!got.Succeeded()) return;
                                                                           hasPublishFeedRole = true;
                                                                           ResumeTask();
                                                                         }});
                                        }});
}

void MirelSocial::ResumeTask() {
  // The slot is emptied before the task runs, so a task that still cannot run may store itself
  // again. Clearing it afterwards would wipe that new entry.
  switch (std::exchange(taskAfterLogin, None)) {
    case ShareScreenShotTask:
      // These are the members themselves, passed by reference. If the call has to wait once more
      // it assigns each string to itself, which std::string allows.
      return ShareScreenShot(content, screenShot);
    case InviteFriendsTask:
      return InviteFriends(callback);
    case PostFeedTask:
      return PostFeed(message, name, description, link, picture);
    case InviteFriendsSecondTask:
      return InviteFriendsSecond();
    default:
      return;
  }
}

void MirelSocial::ShareScreenShot(const std::string& text, const std::string& png) {
  if (SignedIn() && hasPublishFeedRole) {
    return Social::Query("/me/photos", {{"image", png}, {"message", text}}, nullptr);
  }
  content = text;
  screenShot = png;
  taskAfterLogin = ShareScreenShotTask;
  LoginForPublishFeed();
}

void MirelSocial::PostFeed(const std::string& text, const std::string& title, const std::string& about,
                           const std::string& address, const std::string& image) {
  if (SignedIn() && hasPublishFeedRole) {
    return Social::Query(
        "/me/feed", {{"message", text}, {"name", title}, {"description", about}, {"link", address}, {"picture", image}},
        nullptr);
  }
  // The two ties pair up by position, so a field added to one must be added at the same place in
  // the other.
  std::tie(message, name, description, link, picture) = std::tie(text, title, about, address, image);
  taskAfterLogin = PostFeedTask;
  LoginForPublishFeed();
}

void MirelSocial::InviteFriends(Action onInvited) {
  // Stored before the sign-in test, so that ResumeTask can hand the same action back in.
  callback = std::move(onInvited);
  if (!SignedIn()) {
    taskAfterLogin = InviteFriendsTask;
    return Login();
  }
  // The handler does not look at the answer: Invite follows whatever the player chose.
  Social::LogIn(kPublish, true, {WholeRun(), [this] { Invite(false); }});
}

void MirelSocial::InviteFriendsSecond() {
  if (!SignedIn()) {
    taskAfterLogin = InviteFriendsSecondTask;
    return Login();
  }
  Invite(true);
}

/// The first time reads the friends; each later time asks the next batch of them.
void MirelSocial::Invite(bool second) {
  // A call that finds no friends only loads them and sends no invitation, so `onInvited` does not
  // run for it. An answer with no ids leaves the list empty, and the next call asks again.
  if (friends.empty()) {
    return Social::Query(kInvitableFriends, {}, {WholeRun(), [this, second](const SocialAnswer& answer) {
                                                   if (!answer.Succeeded()) {
                                                     // Only the second form says so.
                                                     if (second)
                                                       Context::Confirm()->AddMessage(
                                                           Localization::Get("s_SocialFriendsError"), "Info");
                                                     return Log::Info("no friends to invite: {}", answer.error);
                                                   }
                                                   friends = SocialFriends::Read(answer.raw);
                                                 }});
  }
  // NextBatch moves `offset` while the request is being built. If the player then cancels, those
  // friends are passed over until the list wraps around.
  SocialRequest request{.message = "Come and play Drevalon with me",
                        .title = "Invite your friends from the social network",
                        .data = second ? "1" : "Free Coins",
                        .to = SocialFriends::NextBatch(friends, offset),
                        .mostRecipients = kRecipientsOnAScreen};
  // No handler here, so this form neither counts the invitation nor runs `callback`.
  if (second) return Social::SendRequest(request, nullptr);
  Social::SendRequest(request, {WholeRun(), [this](const SocialAnswer& answer) { OnInvited(answer); }});
}

// A cancelled dialog ends silently and is tested first, so that an error text coming with it is
// not shown as a failure.
void MirelSocial::OnInvited(const SocialAnswer& answer) {
  if (answer.raw.find("cancelled") != std::string::npos) return;
  if (!answer.error.empty()) return Tell("Invite unsuccess!");
  if (answer.cancelled || answer.raw.empty()) return;
  // The day runs from the latest invitation, not from midnight: one sent 23 hours after the last
  // adds to the count, one sent 25 hours after starts again at 1. LastInvite must therefore be
  // written only after this test.
  if (Clock::Now() - DataManager::LastInvite.Get() >= TimeSpan::FromDays(1)) DataManager::InviteCount.Set(0);
  DataManager::InviteCount.Set(DataManager::InviteCount.Get() + 1);
  Tell("Invite success receive xx gold");
  DataManager::LastInvite.Set(Clock::Now());
  callback();
}
