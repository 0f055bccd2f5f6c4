/*
 * The update button depends on the configured link, checked at each showing; a tap starts closing
 * the box before the link opens.
 */
#include "core/popups/new_update_box.h"

#include "core/constants/config.h"
#include "platform/online/web.h"

COMPONENT(NewUpdateBox, ShrinkingBox, updateButton);
OPERATIONS(NewUpdateBox, OnClickUpdate);

void NewUpdateBox::OnStart() {
  ShrinkingBox::OnStart();
  updateButton->SetActive(!Config::Get().OPEN_LINK_RATE.empty());
}

void NewUpdateBox::OnClickUpdate() {
  Answer({this, [] { Web::OpenUrl(Config::Get().OPEN_LINK_RATE); }});
}
