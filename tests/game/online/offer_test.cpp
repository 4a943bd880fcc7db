#include "game/online/offer/offer_manager.h"

#include "engine/assets/loading.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/core/items/item.h"
#include "game/core/items/item_manager.h"
#include "game/core/items/items_data.h"
#include "game/events/quest_handlers.h"
#include "game/online/offer/discord_offer_propuct.h"
#include "game/quests/quests_manager.h"
#include "game/ui/kit/recipes/recource_view.h"
#include "game/ui/menus/offer/discord_offer_menu.h"
#include "tests/game/core/save/save_test.h"
#include "tests/game/quests/quest_level_test.h"

namespace online {
namespace {

using engine::QuestState;
using engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kGift = "test_gift";

/// A location with its HUD, the gift "test_gift" (4 wood, 5 crystals, 2 bread) and quests that
/// name it when they are finished.
class OfferTest : public tests::QuestLevelTest {
 protected:
  OfferTest() {
    Add("offers/test_gift", R"("$type": "DiscordOfferPropuct", "offerKey": "test_gift",
        "offerNameKey": "ChatServerGift", "offerDescriptionKey": "ChatServerGiftDescription",
        "productes": [{"item": "items/wood", "count": 4}, {"item": "items/crystal", "count": 5},
                      {"item": "items/bread", "count": 2}])");
    for (const int id : {90, 91}) {
      Add(fmt::format("quests/parcel{}", id),
          fmt::format(R"("$type": "QuestData", "id": {0}, "nameQuest": "Parcel {0}",
              "subgroup": "parcel{0}", "questType": "Trigger", "triggersGlobalID": "GATE",
              "countVisit": 1, "offerKey": "test_gift")",
                      id));
    }
    Add("quests", R"("$type": "QuestsData", "questDatas": ["quests/parcel90", "quests/parcel91"])");
    quests::QuestsManager::SetQuestsData(engine::LoadAsset<quests::QuestsData>("quests"));
    for (const std::string manager : {"templates/managers/offers", "templates/menu_host"}) {
      engine::LoadAsset<engine::Node>(manager)->Instantiate()->KeepAcrossScenes();
    }
    Enter();
  }

  /// Runs the quest, and then lets it succeed.
  void Finish(int id) {
    const std::string name = fmt::format("Parcel {}", id);
    Log().Add(name, "", QuestState::Active);
    Log().SetField(name, "Data ID", id);
    StepSeconds(1.5);
    Log().SetState(name, QuestState::Success);
    // The quest manager lets it go at the end of the next frame.
    Step(2);
  }

  /// Leaves the place and comes back, as a walk to another location does.
  void Arrive() {
    engine::LoadScene("Place");
    ASSERT_TRUE(StepUntil([] { return !world::LevelManager::IsLoad(); }));
    ASSERT_TRUE(StepUntil(&world::LevelManager::IsLoad));
  }

  static Ref<ui::DiscordOfferMenu> Menu() { return engine::FindComponent<ui::DiscordOfferMenu>(); }
  void Press(std::string_view button) {
    Menu()->GetNode().Find(button)->Get<engine::Button>()->onClick();
    Step(2);
  }
  static std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const Offer& offer : OfferManager::Available()) keys.push_back(offer.offerKey);
    return keys;
  }
};

TEST_F(OfferTest, AFinishedQuestOffersTheGiftUntilItIsClaimed) {
  Finish(90);
  EXPECT_THAT(Keys(), ElementsAre(kGift));
  StepSeconds(0.3);
  EXPECT_FALSE(Menu()) << "half a second after";
  StepSeconds(0.3);
  ASSERT_TRUE(Menu());
  EXPECT_EQ(Menu()->Product()->OfferKey(), kGift);

  // Closed, it grants nothing and stays on offer, but no other quest shows it again here.
  const int wood = CountOf("wood");
  Press("Close");
  EXPECT_FALSE(Menu());
  EXPECT_EQ(CountOf("wood"), wood);
  Finish(91);
  StepSeconds(2);
  EXPECT_FALSE(Menu());
  EXPECT_THAT(Keys(), ElementsAre(kGift));

  // The next arrival shows it again, after the location has been restored.
  Arrive();
  EXPECT_FALSE(Menu());
  StepSeconds(0.6);
  ASSERT_TRUE(Menu());

  Press("Claim");
  EXPECT_FALSE(Menu());
  EXPECT_THAT(Keys(), IsEmpty());
  Arrive();
  StepSeconds(2);
  EXPECT_FALSE(Menu()) << "once claimed";
}

TEST_F(OfferTest, ClaimingGivesEveryItemOnceAndAQuestMakesItAvailableAgain) {
  const int wood = CountOf("wood");
  const int crystals = CountOf("crystal");
  const int bread = CountOf("bread");
  Finish(90);
  StepSeconds(0.6);
  ASSERT_TRUE(Menu());

  // A line for each item, with its count, tinted by its rarity.
  const Ref<core::ItemsData> catalogue = core::ItemManager::Items();
  std::vector<std::string> counts;
  std::vector<engine::Color> tints;
  for (const Ref<ui::RecourceView>& line : Menu()->Lines()) {
    counts.push_back(line->GetNode().Find("CountText")->Get<engine::Label>()->Text());
    tints.push_back(line->GetNode().Find("Frame")->Get<engine::Picture>()->GetColor());
  }
  EXPECT_THAT(counts, ElementsAre("x4", "x5", "x2"));
  const auto rarity = [&](const std::string& item) {
    return catalogue->GetRareColor(
        engine::LoadAsset<core::Item>("items/" + item)->GetRareItemType());
  };
  EXPECT_THAT(tints, ElementsAre(rarity("wood"), rarity("crystal"), rarity("bread")));
  EXPECT_EQ(Menu()->GetNode().Find("Title/Text")->Get<engine::Label>()->Text(),
            Menu()->Product()->OfferName());

  Press("Claim");
  EXPECT_EQ(CountOf("wood"), wood + 4);
  EXPECT_EQ(CountOf("crystal"), crystals + 5);
  EXPECT_EQ(CountOf("bread"), bread + 2);
  EXPECT_FALSE(DiscordOfferPropuct::Find(kGift)->ClaimReward()) << "no second grant";
  EXPECT_EQ(CountOf("wood"), wood + 4);

  Finish(91);
  EXPECT_THAT(Keys(), ElementsAre(kGift));
  StepSeconds(0.6);
  EXPECT_TRUE(Menu()) << "shown again, though this place has shown it before";
}

TEST_F(OfferTest, TheGiftWaitsUntilThePlayerIsFree) {
  // A conversation, and then another menu, hold it back; it comes within a second of the last.
  core::EventBus::RaiseEvent(&events::IDialogueUIHandler::ShowDialogue);
  Finish(90);
  StepSeconds(2);
  EXPECT_FALSE(Menu()) << "during the conversation";
  core::EventBus::RaiseEvent(&core::IShopUIHandler::ShowShop);
  core::EventBus::RaiseEvent(&events::IDialogueUIHandler::CloseDialogue);
  StepSeconds(2);
  EXPECT_FALSE(Menu()) << "over the shop";
  core::EventBus::RaiseEvent(&core::IShopUIHandler::CloseShop);
  StepSeconds(1.1);
  EXPECT_TRUE(Menu());
}

TEST_F(OfferTest, ItemsThatDoNotFitAreLostAndTheGiftIsClaimed) {
  // A bag full of stones: only money always fits.
  while (Carried().AddItem(Stack("stone", 50)).countAdded > 0) {
  }
  const int wood = CountOf("wood");
  const int crystals = CountOf("crystal");
  ASSERT_TRUE(OfferManager::Add(kGift));

  EXPECT_TRUE(DiscordOfferPropuct::Find(kGift)->ClaimReward());
  EXPECT_EQ(CountOf("wood"), wood);
  EXPECT_EQ(CountOf("crystal"), crystals + 5);
  EXPECT_THAT(Keys(), IsEmpty());
}

TEST_F(OfferTest, AKeyWithoutAGiftMakesNothingAvailable) {
  DiscordOfferPropuct::ActivateOffer("lost");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("\"lost\"")));
  EXPECT_THAT(Keys(), IsEmpty());

  // A stored gift that the game no longer has is dropped at the next arrival.
  engine::GetPreferences().SetString(OfferManager::PreferencesKey(),
                                     R"({"data": [{"offerKey": "lost"}]})");
  Arrive();
  StepSeconds(1);
  EXPECT_THAT(Keys(), IsEmpty());
  EXPECT_FALSE(Menu());
}

using OfferStoreTest = tests::SaveTest;

TEST_F(OfferStoreTest, EachAccountHasGiftsOfItsOwn) {
  SignIn(kGuest);
  ASSERT_TRUE(OfferManager::Add("guest_gift"));
  EXPECT_FALSE(OfferManager::Add("guest_gift")) << "once while it is available";
  EXPECT_EQ(OfferManager::PreferencesKey(), "DiscordOffers");

  SignIn(kAccount);
  EXPECT_EQ(OfferManager::PreferencesKey(), "DiscordOffers_user-7");
  EXPECT_FALSE(OfferManager::IsAvailable("guest_gift"));
  ASSERT_TRUE(OfferManager::Add("account_gift"));

  SignIn(kGuest);
  EXPECT_TRUE(OfferManager::IsAvailable("guest_gift"));
  EXPECT_FALSE(OfferManager::IsAvailable("account_gift"));
  EXPECT_TRUE(OfferManager::Remove("guest_gift"));
  EXPECT_FALSE(OfferManager::Remove("guest_gift"));

  // A damaged list reads as none, and is replaced by the next change.
  engine::GetPreferences().SetString("DiscordOffers", "[not json");
  EXPECT_FALSE(OfferManager::IsAvailable("guest_gift"));
  EXPECT_TRUE(OfferManager::Add("guest_gift"));
  EXPECT_TRUE(OfferManager::IsAvailable("guest_gift"));
}

}  // namespace
}  // namespace online
