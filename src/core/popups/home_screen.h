#pragma once

#include "core/kinds.h"

/// What the rewards and the shop ask of the home screen while it is up. The home scene's root fills it as it starts.
class HomeScreen {
 public:
  /// None while the home scene is not up.
  inline static Ref<HomeScreen> instance;

  /// Keeps the back key from the home screen, while a wheel turns or chests open over it.
  virtual void LockBackKey(bool locked) = 0;
  /// The same, and nothing while the home scene is not up.
  static void LockHomeBackKey(bool locked) {
    if (Ref home = instance) home->LockBackKey(locked);
  }
  /// Shows or hides the counters along the top.
  virtual void ShowTopPanel(bool shown) = 0;
  /// Brings the shop page into view, open on a tab.
  virtual void ShowShopPage(TypeTabShop tab) = 0;
  /// The shop page's tab, while that page is the one in view.
  virtual std::optional<TypeTabShop> ShopPageInView() const = 0;
  /// Builds the home page's sale slots afresh.
  virtual void RefreshPacks() = 0;

 protected:
  ~HomeScreen() = default;
};
