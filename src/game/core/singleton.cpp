#include "game/core/singleton.h"

#include "engine/base/fields/fields.h"

namespace core {

void SingletonBase::Describe(engine::Fields<SingletonBase>& fields) {
  fields.Base<engine::Component>();
  fields.Optional("dontDestroyOnLoad", &SingletonBase::dontDestroyOnLoad);
}

void SingletonBase::ApplyLifetime(bool isInstance) {
  if (!dontDestroyOnLoad) return;
  if (isInstance) {
    GetNode().KeepAcrossScenes();
    return;
  }
  // Destruction waits for the end of a frame, and the copy must not start or update until then.
  GetNode().SetActive(false);
  GetNode().Destroy();
}

}  // namespace core
