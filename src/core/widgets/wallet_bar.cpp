/*
 * Writes the balances into their labels on every late update, straight from the profile, so a
 * change in the wallet needs no notice to this bar.
 */
#include "core/root/game_controller.h"
#include "data/user_profile.h"

/// Shows the player's energy, coins and crystals.
class WalletBar : public Component {
 public:
  Ref<Text> energy, coins, crystals;

 private:
  void OnLateUpdate() override {
    // Without a controller there is no profile to read, and the labels keep their text.
    if (!GameController::instance) return;
    const UserProfile& wallet = *GameController::instance->userProfile;
    energy->text = fmt::format("{}/{}", wallet.GetEnergy(), wallet.GetEnergyMax());
    coins->text = StringHelper::StringPretty(wallet.GetCoin());
    crystals->text = StringHelper::StringPretty(wallet.GetValueItem(ItemType::Diamod));
  }
};

COMPONENT(WalletBar, Component, energy, coins, crystals);
