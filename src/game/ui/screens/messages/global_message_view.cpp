/*
 * Fills one notice with its picture and text and, once its time is up, hands it back to its owner
 * through a callback.
 */
#include "game/ui/screens/messages/global_message_view.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"

namespace ui {

ENGINE_REGISTER(GlobalMessageView);

void GlobalMessageView::Describe(engine::Fields<GlobalMessageView>& fields) {
  fields.Required("image", &GlobalMessageView::image);
  fields.Required("text", &GlobalMessageView::text);
}

void GlobalMessageView::Init(const Message& message, float lifeTime, Callback destory) {
  image->SetSprite(message.sprite);
  image->GetNode().SetActive(static_cast<bool>(message.sprite));
  text->SetText(message.text);
  StartRoutine(Live(lifeTime, std::move(destory)));
}

engine::Routine GlobalMessageView::Live(float lifeTime, Callback destory) {
  co_await engine::Seconds(lifeTime);
  // The view doesn't remove itself; that is left to the callback, which must not be empty, as
  // calling an empty std::function throws.
  destory(this);
}

}  // namespace ui
