/*
 * Runs the factory's filter recipe against a clock that the tests move by hand. `Cycle` begins a
 * product, `PassSeconds` lets time go by, and `Complete` collects what is due. Progress follows
 * from the clock at the moment of asking, so one look after a long time must account for all of
 * it.
 */
#include "game/core/records/product.h"

#include "engine/assets/loading.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/core/items/item.h"
#include "tests/game/player/player_test.h"

namespace core {
namespace {

// In the tests' tuning, the factory's line makes a filter a minute.
class ProductTest : public tests::PlayerTest {
 protected:
  static Product Cycle() {
    return Product(*engine::LoadAsset<RecipeData>("recipes/factory/filter"));
  }

  /// Completes what is due, and tells how many cycles the callback heard of and what came of them.
  static std::pair<int, int> Complete(Product& product) {
    int heard = 0;
    const std::optional<FastItem> goods = product.UpdateTime([&](int cycles) { heard = cycles; });
    // Goods and the callback go together: neither comes without the other, whatever the test.
    EXPECT_EQ(goods.has_value(), heard > 0);
    return {heard, goods ? goods->Count() : 0};
  }
};

TEST_F(ProductTest, WholeCyclesCompleteAndTheRestOfTheLastIsDropped) {
  Product product = Cycle();
  PassSeconds(59);
  EXPECT_EQ(Complete(product), (std::pair{0, 0}));
  EXPECT_FLOAT_EQ(product.CurrentTime(), 59) << "nothing was due, so nothing changed";

  // 59 + 91 = 150 seconds hold two cycles of 60, and 30 are left over.
  PassSeconds(91);
  EXPECT_EQ(Complete(product), (std::pair{2, 2}));
  EXPECT_FLOAT_EQ(product.CurrentTime(), 0) << "a fresh cycle begins now";
  EXPECT_FALSE(product.IsPaused());

  // Had the 30 seconds been kept, 75 would now complete a cycle.
  PassSeconds(45);
  EXPECT_EQ(Complete(product), (std::pair{0, 0})) << "the half cycle left over was dropped";
  EXPECT_EQ(product.MaxTime(), 60);
}

TEST_F(ProductTest, APauseDelaysTheCycleByItsLength) {
  Product product = Cycle();
  PassSeconds(10);
  product.Start();
  EXPECT_FLOAT_EQ(product.CurrentTime(), 10) << "starting a running cycle changes nothing";

  product.Stop();
  PassSeconds(15);
  // Were the pause counted from this call, `stopedTime` would be 5 instead of 15 + 5 = 20.
  product.Stop();  // The first pause counts as taken.
  PassSeconds(5);
  EXPECT_FLOAT_EQ(product.CurrentTime(), 10);
  product.Start();
  EXPECT_FLOAT_EQ(product.stopedTime, 20);

  // The 10 seconds before the pause count: 10 + 49 is one short of the minute.
  PassSeconds(49);
  EXPECT_EQ(Complete(product).first, 0);
  PassSeconds(1);
  EXPECT_EQ(Complete(product).first, 1);
}

TEST_F(ProductTest, AnIdleOrUnknownCycleGivesNothing) {
  Product idle;
  Product unknown = Cycle();
  // No recipe has this id, so even an hour brings nothing.
  unknown.recipeID = 999999;
  PassSeconds(3600);
  EXPECT_TRUE(idle.IsNull());
  EXPECT_EQ(Complete(idle).first, 0);
  EXPECT_EQ(Complete(unknown).first, 0);
  EXPECT_EQ(idle.CurrentTime(), 0);
}

TEST_F(ProductTest, AYearAwayIsCaughtUpInOneLook) {
  Product product = Cycle();
  PassSeconds(engine::TimeSpan::FromDays(365).TotalSeconds());
  // 525,600 minutes, one filter each, from a single call.
  EXPECT_EQ(Complete(product), (std::pair{365 * 24 * 60, 365 * 24 * 60}));
}

}  // namespace
}  // namespace core
