// The packs: each has a controller on the root for the whole run, and a popup in the scene that shows it.
#pragma once

#include "data/info_pack_inapp.h"

class BasePackView;
struct DataSaleInSlotModel;

/// The controller of one pack. The popup that it shows names it, and it passes the popup's buy button on.
class PackBase : public Component {
 public:
  std::string inappID;  // empty when the catalogue gives the pack no product
  Ref<BasePackView> view;
  TypePack typePack = TypePack::None;
  const DataSaleInSlotModel* dataSellSlot = nullptr;  // the sale slot that opened the popup
  bool isPackNotInapp = false;                        // paid with crystals or coins, or free

  virtual void Init();
  virtual void ReloadView() {}
  virtual std::string GetPrice();
  virtual std::string GetPriceOriginHaveSale();
  virtual void Buy();
  virtual void Show(const DataSaleInSlotModel* slot, Action actionClose);
  void OnBuySuccess(const std::string& idBuySuccess);
  virtual void OnBuySuccessHandle(const std::string& idBuySuccess);

  /// Listens for its product on this scene's bus, once.
  void Listen();
  /// The resource path of its popup, or empty for a pack that has none.
  static std::string PopupPath(TypePack type);

 protected:
  /// Whether a granted product is this pack's.
  virtual bool IsItsProduct(const std::string& idBuySuccess) const;

 private:
  int listensOn_ = -1;  // the scene load whose bus it listens on
};

/// Finds a pack by its type and shows it.
class PackController : public Component {
 public:
  std::vector<Ref<PackBase>> packs;
  std::map<TypePack, Ref<PackBase>> packDic;

  void Init();
  Ref<PackBase> GetPack(TypePack type) const;
  void ShowPack(TypePack type, const DataSaleInSlotModel* dataSellSlot);
  void ShowPack(TypePack type, Action actionClose = nullptr);
  void ShowPackEndGame(TypePack type) { ShowPack(type); }
  /// Counts the scenes loaded, so that each pack listens once on each scene's bus.
  static int SceneLoads() { return sceneLoads_; }

 private:
  void OnSceneLoaded() override;
  void Validate(Validator& validator) const override;

  inline static int sceneLoads_ = 0;
};
