#include "game/ui/screens/cutscenes/cutscene_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/picture.h"
#include "game/player/player_data.h"
#include "game/player/player_manager.h"
#include "game/quests/cutscenes/cutscene.h"

namespace ui {
namespace {

constexpr float kHoldSeconds = 1;

}  // namespace

ENGINE_REGISTER(CutsceneMenu);

void CutsceneMenu::Describe(engine::Fields<CutsceneMenu>& fields) {
  fields.Required("skipImage", &CutsceneMenu::skipImage);
}

void CutsceneMenu::Init(engine::Ref<quests::Cutscene> shown) {
  cutscene = shown;
  LetGo();
}

void CutsceneMenu::Show(engine::Ref<quests::Cutscene> shown) {
  GetNode().SetActive(true);
  Init(shown);
}

void CutsceneMenu::Hide() { GetNode().SetActive(false); }

void CutsceneMenu::OnPointerDown(const engine::PointerEvent& event) {
  const auto tuning = player::PlayerManager::GetPlayerData();
  if (!tuning || !tuning->UseCheatHUD()) return;
  onPress = true;
  skipImage->GetNode().SetPosition({event.position, 0});
}

void CutsceneMenu::OnPointerUp(const engine::PointerEvent& /*event*/) { LetGo(); }

void CutsceneMenu::Update() {
  if (!onPress) return;
  timer += engine::DeltaTime();
  skipImage->SetFillAmount(timer / kHoldSeconds);
  if (timer < kHoldSeconds) return;
  onPress = false;
  cutscene->Skip();
}

void CutsceneMenu::LetGo() {
  onPress = false;
  timer = 0;
  skipImage->SetFillAmount(0);
}

}  // namespace ui
