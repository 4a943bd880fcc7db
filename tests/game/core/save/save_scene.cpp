/*
 * Builds the small world that the save tests play in: a few items, two kinds of object, two
 * locations and the scenes they name. CreateSaveScene registers these as JSON assets, then loads
 * one node with all the managers and puts the fake server on it. AnnounceSignIn starts a session
 * afterwards, by handing the authorization manager a finished sign-in.
 */
#include "tests/game/core/save/save_scene.h"

#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "game/online/sign_in/authorization_manager.h"

namespace tests {
namespace {

// Tests rely on the gaps as well as the entries: item 999, kind 99 and location 404 must stay
// undefined. The positions matter too, since the site at x = 10 is where a migrated shed ends up.
constexpr std::pair<const char*, const char*> kAssets[] = {
    {"gold", R"({"$type": "Item", "id": 1, "nameItem": "Gold", "itemType": "Money"})"},
    {"crystal", R"({"$type": "Item", "id": 2, "nameItem": "Crystal", "itemType": "Money"})"},
    {"ticket", R"({"$type": "Item", "id": 3, "nameItem": "Ticket", "itemType": "Money"})"},
    {"seeds", R"({"$type": "Item", "id": 10, "nameItem": "Seeds", "itemType": "Resources"})"},
    {"items", R"({"$type": "ItemsData", "items": ["gold", "crystal", "ticket", "seeds"]})"},
    {"empty", "{}"},
    {"site",
     R"({"$type": "ObjectData", "id": 20, "nameBuild": "Site", "assetReferencePrefab": "empty"})"},
    {"shed",
     R"({"$type": "ObjectData", "id": 21, "nameBuild": "Shed", "foundationOrParent": "site"})"},
    {"kinds", R"({"$type": "AllObjectData", "datas": ["site", "shed"]})"},
    {"player", R"({"$type": "PlayerData"})"},
    {"bunker", R"({"$type": "LocationData", "locationID": 1, "sceneName": "Bunker",
                   "startPosition": [1, 0, 2], "startRotation": [0, 90, 0]})"},
    {"hollow",
     R"({"$type": "LocationData", "locationID": 2, "sceneName": "Hollow", "objectsOnScene": [
        {"GlobalID": "STATIC_SCENE_1", "ObjectID": -1, "Position": [1, 0, 0]},
        {"GlobalID": "STATIC_SCENE_2", "ObjectID": 20, "Position": [50, 0, 0]},
        {"GlobalID": "STATIC_SCENE_3", "ObjectID": 20, "Position": [10, 0, 0]},
        {"GlobalID": "STATIC_SCENE_4", "ObjectID": -1},
        {"GlobalID": "LOOT_BOX_1", "ObjectID": -1},
        {"GlobalID": "STATIC_DESTRUCTION_1", "ObjectID": -1},
        {"GlobalID": "TRASH_1", "ObjectID": -1}]})"},
    {"scenes/Bunker", "{}"},
    {"scenes/CustomizationScene", "{}"},
    {"scenes/MainMenuScene", "{}"},
    {"scenes/LoadingScene", R"({"children": [{"components": [{"$type": "LoadingManager"}]}]})"},
    {"scenes/Hollow", R"({"children": [
        {"components": [{"$type": "LevelManager", "locationData": "hollow"}]},
        {"name": "Player", "components": [{"$type": "StandInPlayer"}]}]})"},
};

}  // namespace

// The settings are pasted into the SaveManager record just before "playerData", so they must be
// empty or whole members that each end with a comma.
engine::Ref<FakeServer> CreateSaveScene(std::string_view settings) {
  auto& assets = engine::GetSystem<engine::Assets>();
  for (const auto& [name, json] : kAssets) assets.AddJson(name, json);
  assets.AddJson("managers", R"({"active": false, "components": [
      {"$type": "AuthorizationManager"}, {"$type": "BundlesManager"},
      {"$type": "InputManager"}, {"$type": "PlayerManager", "playerData": "player"},
      {"$type": "PlayerStatus"},
      {"$type": "PlayerInventory", "goldMoney": "gold", "crystalMoney": "crystal",
       "ticketMoney": "ticket"},
      {"$type": "ItemManager", "items": "items", "objectsData": "kinds"},
      {"$type": "LocationManager", "allLocation": ["bunker", "hollow"], "startLocation": "bunker"},
      {"$type": "SaveManager", )" +
                                 std::string(settings) + R"("playerData": "player"}]})");

  const engine::Ref<engine::Node> managers = assets.Load<engine::Node>("managers")->Instantiate();
  // The asset is marked inactive, so the server can join the managers before any of them is
  // switched on. Activating the node first would let them start without a store.
  const engine::Ref<FakeServer> server = managers->Add<FakeServer>();
  // Tests change scenes, and the managers and the server's state have to outlast that.
  managers->KeepAcrossScenes();
  managers->SetActive(true);
  return server;
}

// Needs the managers from CreateSaveScene. It returns without waiting for the save to load, so a
// test can still change the file or the server before it steps on.
void AnnounceSignIn(online::AuthorizationType type) {
  online::AuthorizationAccount account;
  account.Type = type;
  // The account lives on this stack, so the pointer is valid only during the call.
  online::AuthorizationManager::Instance()->OnSignInSuccess(&account);
}

}  // namespace tests
