#include <set>

#include "core/delimited_text.h"
#include "data/campaign/map_data.h"
#include "data/creatures/elements.h"
#include "data/fighters/db_element_factor.h"
#include "data/fighters/db_skill_info.h"
#include "data/lands/db_farm.h"
#include "data/lands/db_products_land.h"
#include "data_test.h"
#include "platform/files.h"

using testing::AllOf;
using testing::Ge;
using testing::Le;

namespace {

// Both ends are included.
auto Between(int low, int high) { return AllOf(Ge(low), Le(high)); }

/// The amount of a price that is one pair, in coins; else -1.
int CoinPrice(std::string_view price) {
  const auto pairs = ParseResourceList(price);
  // The answer -1 lies below the bounds used by the callers, so a price in another resource or in
  // two parts fails their check without a separate test.
  return pairs.size() == 1 && pairs[0].id == ResourceIndex::coinsIndex ? pairs[0].amount : -1;
}

/// Each packaged catalogue, by its domain.
class Content : public DataTest, public testing::WithParamInterface<int> {
 protected:
  Content() { Prefs().SetInt("DomainId", GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Catalogues, Content, testing::Values(1, 2));

TEST_P(Content, EveryCreatureCanBeBoughtAndCanFight) {
  EXPECT_EQ(DBProductInfo::GetAllProductInfo().size(), 24);
  // An unknown id would answer with the start creature, so only an equal productid proves that the
  // creature is there.
  for (int id : {2808, 2375, 2317, 2864}) EXPECT_EQ(DBProductInfo::GetProductInfo(id).productid, id);

  for (const DBProductInfo* creature : DBProductInfo::GetAllProductInfo()) {
    SCOPED_TRACE(creature->product_name);
    EXPECT_GE(CoinPrice(creature->buy_price), 100);
    // A creature at level 40 counts as not in the game.
    EXPECT_THAT(creature->level, Between(1, 39));
    EXPECT_THAT(creature->elementid, Between(1, Elements::NumberofElement()));
    EXPECT_THAT(creature->rarity, Between(1, Elements::NumberofRarity()));
    EXPECT_THAT(creature->star, Between(1, Elements::NumberofStar()));
    EXPECT_THAT(creature->tier, Between(2, 5));
    EXPECT_GT(DBFighterInfo::Create(creature->productid).attack, 0);

    const auto skills = DBSkillInfo::SkillsForProducts(creature->productid);
    EXPECT_EQ(skills.size(), 3);
    for (const DBSkillInfo& skill : skills) EXPECT_NE(skill.skillid, 0);
  }
}

TEST_P(Content, EveryCreatureHasItsModelAndPictures) {
  for (const DBProductInfo* creature : DBProductInfo::GetAllProductInfo()) {
    // For 2375 the second pattern gives "Animal/2375/2375a.png". The letters a, b and c are the
    // ones that Objects::ProductAgeSuffix chooses by level.
    for (const char* pattern : {"Animal/{0}/{0}.glb", "Animal/{0}/{0}a.png", "Animal/{0}/{0}b.png",
                                "Animal/{0}/{0}c.png", "Animal/Icon/i{0}.png", "Animal/FrontFace/pi{0}b.png"}) {
      // The pattern is not a constant known to the compiler, so fmt needs runtime() to accept it.
      const std::string name = fmt::format(fmt::runtime(pattern), creature->productid);
      EXPECT_TRUE(platform::FindAsset(name)) << name;
    }
  }
}

TEST_P(Content, ASecondCreatureIsWithinThreeOrdinaryMatches) {
  LoadPlayer();
  // The first creature on the shop's list may cost at most 105 coins more than a new player has.
  EXPECT_LE(CoinPrice(App().GetProductInfo(0).buy_price), Coins() + 3 * 35);
  EXPECT_NE(App().GetProductInfo(0).productid, kFinn);
}

TEST_P(Content, EveryRarityGrowsThroughSixTiers) {
  for (int rarity = 1; rarity <= Elements::NumberofRarity(); ++rarity) {
    for (int tier = 0; tier <= 5; ++tier) {
      ASSERT_NE(DBFighterUpdate::Create(tier, rarity), nullptr);
      const DBFighterEvolve& evolve = DBFighterEvolve::Create(tier, rarity);
      // At tier 0 this asks for tier -1, whose answer must also have a smaller capacity.
      EXPECT_GT(evolve.level_capacity, DBFighterEvolve::Create(tier - 1, rarity).level_capacity);
      // A free step is allowed; the check refuses -1, which means the price is not a single sum of
      // coins.
      EXPECT_GE(CoinPrice(evolve.evolve_price), 0);
    }
  }
}

TEST_P(Content, NoElementBeatsMoreThanBeatIt) {
  for (int element = 1; element <= Elements::NumberofElement(); ++element) {
    int beats = 0, beatenBy = 0;
    for (int other = 1; other <= Elements::NumberofElement(); ++other) {
      // A factor above 1 counts as beating. The loop also pairs an element with itself, where wins
      // and loses are the same value, so an element that beat itself would fail below.
      const bool wins = DBElementFactor::Create(element, other).factor > 1;
      const bool loses = DBElementFactor::Create(other, element).factor > 1;
      EXPECT_FALSE(wins && loses) << element << " and " << other;
      beats += wins;
      beatenBy += loses;
    }
    EXPECT_GT(beats, 0) << element;
    // An element that beats two others must be beaten by exactly two.
    EXPECT_EQ(beats, beatenBy) << element;
  }
}

TEST_P(Content, QuestsRiseInStepsThatEachPay) {
  LoadPlayer();
  std::set<int> types;
  for (const QuestRef& quest : App().allQuestData) {
    types.insert(quest->questInfo->quest_type);
    EXPECT_GE(quest->questSteps.size(), 3);
    EXPECT_TRUE(std::ranges::is_sorted(quest->questSteps));
    // Rewards are parted by semicolons, one for each step, so a step without a reward or a reward
    // without a step fails.
    EXPECT_EQ(Split(quest->questInfo->quest_reward, ";").size(), quest->questSteps.size());
  }
  // The set must match exactly, so a new quest type fails here until it is added.
  EXPECT_EQ(types, (std::set{101, 103, 104, 106, 108}));
}

TEST_P(Content, EveryBattleHasAPlaceATeamAndAReward) {
  ASSERT_EQ(DBMapInfo::GetAllMapInfo(1).size(), 4);
  for (const DBMapInfo* map : DBMapInfo::GetAllMapInfo(1))
    EXPECT_EQ(DBBattleInfo::GetAllBattleInfo(map->map_id).size(), 10);

  for (const DBBattleInfo* battle : DBBattleInfo::GetAllBattleInfo()) {
    SCOPED_TRACE(battle->battle_name);
    // MapDesign::BattlePosition puts a battle without two numbers at the zero point.
    EXPECT_EQ(TryParseInts(battle->battle_location, ",").value().size(), 2);
    EXPECT_GT(ParseInt(battle->bgNo), 0);
    for (const auto [id, amount] : ParseResourceList(battle->reward_value)) {
      // Experience is not kept in the wallet, so it is let through by its id; any other id must
      // lead to its own resource.
      EXPECT_TRUE(id == ResourceIndex::xpIndex || Wallet().GetResourceInfo(id).resid == id);
    }
    // Three idle hours pay coins, but no more than the battle itself pays thrice.
    const std::vector<std::string> coinRate = Split(Split(battle->auto_reward_value, ";").at(0), ",");
    // The first pair of the rate must be the coins, as the lines below read only that one.
    EXPECT_EQ(coinRate.at(0), "1");
    const float threeHours = 10800 * TryParseFloat(coinRate.at(1)).value();
    EXPECT_GT(threeHours, 1);
    // At 0.01 coins a second, three hours come to 108, so the battle itself has to pay at least
    // 36.
    EXPECT_LE(threeHours, 3 * RPGRewardData::Create(battle->reward_value).coinsValue);

    const auto team = ParseResourceList(battle->fighter_info);
    // A team has six slots.
    EXPECT_LE(team.size(), 6);
    for (const auto [id, level] : team) {
      EXPECT_EQ(DBProductInfo::GetProductInfo(id).productid, id);
      EXPECT_GE(level, 1);
    }
  }
}

TEST_P(Content, LandsAndFarmsHaveOnePriceEach) {
  for (int element = 1; element <= Elements::NumberofElement(); ++element) {
    EXPECT_FALSE(DBProductsLandInfo::allProductsLandWithElement(element).empty()) << element;
  }
  // The two comparisons must differ, so a land costs either coins or bucks, never both and never
  // neither.
  for (const auto* land : DBProductsLandInfo::AllProductsLand()) EXPECT_NE(land->buy_coins > 0, land->buy_bucks > 0);

  EXPECT_FALSE(DBFarmInfo::GetAllFarmInfo(0).empty());
  for (const auto* farm : DBFarmInfo::GetAllFarmInfo()) EXPECT_GT(CoinPrice(farm->buy_price), 0);
}

using BothCatalogues = DataTest;

TEST_F(BothCatalogues, ShareTheirCreaturesAndDifferInPrices) {
  const auto list = [this](int domain, const char* column) {
    Prefs().SetInt("DomainId", domain);
    // The domain is set before the relaunch and the catalogue is read after it, so each list comes
    // from its own domain.
    Relaunch();
    // Joins the column of all rows into one text, so that one comparison covers the whole
    // catalogue.
    return Catalogue().execAndGet(fmt::format("SELECT group_concat({}) FROM product_info", column)).getString();
  };
  EXPECT_EQ(list(1, "productid"), list(2, "productid"));
  EXPECT_NE(list(1, "buy_price"), list(2, "buy_price"));
}

}  // namespace
