/*
 * Dresses the loading cover with one ship picked at random, whose grey and coloured images share a
 * sprite, and later plays the cover away.
 */
#include "app/loading.h"

#include "core/root/loading.h"
#include "core/text/localization.h"
#include "data/ships/shop_data.h"

COMPONENT(LoadingTimeOut, Component, loadingPanel);
COMPONENT(FakeLoading, Component, dataShip, imgship, imgGrayship, txtDescription, cover);

void FakeLoading::OnCreate() {
  Ref ship = Random::Pick(dataShip->itemDatas);
  imgship->sprite = imgGrayship->sprite = ship->icon3D;
  txtDescription->text = Localization::Get(ship->description);
}

void FakeLoading::Hide() {
  // The steps run one after the other, 0.95 s in all, and the object is switched off only when the
  // fade is over.
  Sequence(this)
      .Append(imgship->TweenFill(1, 0.7f))
      .Append(cover->TweenAlpha(0, 0.25f))
      .RealTime()
      .OnComplete({this, [this] { SetActive(false); }});
}
