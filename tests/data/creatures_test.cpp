/*
 * Covers how creatures are looked up, bought, grown, put in teams and fought with, against a save
 * and a catalogue that the tests rewrite through SQL. Catalogue changes come before LoadPlayer or
 * the first lookup, so the game reads the altered rows. Restart then shows what was really stored,
 * and Refuse makes one kind of write fail to show that nothing is left half done. Small invented
 * tables keep the expected numbers easy to work out by hand.
 */
#include "data/creatures/elements.h"
#include "data/creatures/objects.h"
#include "data/data_hooks.h"
#include "data/fighters/db_skill_info.h"
#include "data/fighters/fighter_attributes.h"
#include "data_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using Creatures = DataTest;

// The second argument is false for a creature that is ready; true makes an egg.
void Give(int productId) { ProductData::CreateProductInDatabase(productId, false, 1, ""); }

TEST_F(Creatures, TheStartCreatureStandsInForOneThatIsNotInTheGame) {
  // Level 40 takes the creature out of the game although its row is still there.
  Catalogue().exec("UPDATE product_info SET level = 40 WHERE productid = 2375");
  // The addresses are compared, so this is the very same record and not an equal copy.
  EXPECT_EQ(&DBProductInfo::GetProductInfo(kEmber), &DBProductInfo::GetProductInfo(kFinn));
  EXPECT_EQ(&DBFighterInfo::GetFighterInfo(0), &DBFighterInfo::GetFighterInfo(kFinn));
}

TEST_F(Creatures, ACatalogueWithoutTheStartCreatureSaysSo) {
  // With the start creature gone there is nothing left to stand in, so the lookup throws, and the
  // message names the missing id.
  Catalogue().exec("DELETE FROM product_info WHERE productid = 2808; DELETE FROM fighter_info WHERE productid = 2808");
  EXPECT_THAT([] { DBProductInfo::GetProductInfo(1); }, ThrowsMessage<std::runtime_error>(HasSubstr("2808")));
  EXPECT_THAT([] { DBFighterInfo::GetFighterInfo(1); }, ThrowsMessage<std::runtime_error>(HasSubstr("2808")));
}

TEST_F(Creatures, TheShopListsWhatIsOnSaleThenWhatIsOwnedThenWhatIsLocked) {
  Catalogue().exec(
      "DELETE FROM product_info WHERE productid != 2808;"
      "INSERT INTO product_info (productid, level) VALUES (1, 9), (2, 3), (3, 2), (4, 4)");
  Prefs().SetInt("levelUnderWater", 1);
  Prefs().SetInt("PlayCount0", 2);
  LoadPlayer();

  std::vector<int> order;
  for (const auto* product : App().GetAllProduct()) order.push_back(product->productid);
  // Level 3 is within reach here and level 4 is not. The locked ones run by level, 4 (level 4)
  // before 1 (level 9), but 2 (level 3) stands before 3 (level 2) among those on sale.
  EXPECT_THAT(order, ElementsAre(2, 3, kFinn, 4, 1));
  Prefs().SetInt("SelectedProdcutId", 4);
  // Product 4 is locked and not owned, so the answer is the place of the start creature, 2, and
  // not 3.
  EXPECT_EQ(ProductData::GetSelectedProductIndex(), 2);
}

TEST_F(Creatures, APurchaseNeedsItsPriceUnlessItIsFree) {
  // The price reads resource 1, amount 200; it is not twelve hundred.
  Catalogue().exec("UPDATE product_info SET buy_price = '1,200'");
  LoadPlayer();
  std::vector<std::string> events;
  DataHooks::Instance().purchaseFellShort.connect([&] { events.push_back("short of " + App().ProductBuyPrice); });
  DataHooks::Instance().productBought.connect([&](bool isFree) { events.push_back(isFree ? "free" : "paid"); });
  const size_t unowned = ProductData::GetAllNotBuyProduct().size();

  // One coin short buys nothing. With 205 coins the purchase leaves 5, and the free one after it
  // takes none of them, as the balance after the restart shows.
  SetCoins(199);
  ProductData::BuyProductFinal(DBProductInfo::GetProductInfo(kEmber), false);
  SetCoins(205);
  ProductData::BuyProductFinal(DBProductInfo::GetProductInfo(kEmber), false);
  ProductData::BuyProductFinal(DBProductInfo::GetProductInfo(2317), true);
  EXPECT_THAT(events, ElementsAre("short of 1,200", "paid", "free"));
  EXPECT_EQ(ProductData::GetAllNotBuyProduct().size(), unowned - 2);

  Restart();
  EXPECT_EQ(Coins(), 5);
  EXPECT_EQ(ProductData::TotalActiveProductCount(kEmber), 1);
  EXPECT_TRUE(ProductData::IsMyProductById(2317));
}

TEST_F(Creatures, APurchaseThatCannotBeStoredCostsNothing) {
  LoadPlayer();
  SetCoins(5000);
  const size_t unowned = ProductData::GetAllNotBuyProduct().size();
  // Only the change to the fighter's row is refused, so whatever the purchase wrote elsewhere has
  // to be undone too: the coins, the product row and the loaded lists.
  Refuse("UPDATE ON my_fighter");
  EXPECT_ANY_THROW(ProductData::BuyProductFinal(DBProductInfo::GetProductInfo(kEmber), false));

  EXPECT_EQ(Coins(), 5000);
  EXPECT_FALSE(ProductData::IsMyProductById(kEmber));
  EXPECT_EQ(ProductData::GetAllNotBuyProduct().size(), unowned);
  EXPECT_EQ(CountRows("my_product"), 1);
}

TEST_F(Creatures, ALevelThatCannotBeStoredIsNotGained) {
  LoadPlayer();
  const ProductRef finn = ProductData::GetSelectedProductData();
  Refuse("UPDATE ON my_fighter");
  EXPECT_ANY_THROW(finn->AddLevel());
  // The start creature begins at level 2, and the loaded copy must not run ahead of the stored
  // one.
  EXPECT_EQ(finn->myProduct.my_level, 2);
  EXPECT_EQ(finn->myFighter.fighter_level, 2);
}

TEST_F(Creatures, TheFirstSixJoinTheTeamAndEggsNever) {
  LoadPlayer();
  // The egg is made before the six others, yet it takes no slot: the start creature and five of
  // the six fill the team, and the seventh gets -1.
  ProductData::CreateProductInDatabase(2864, true, 1, "");
  for (int count = 0; count < 6; ++count) Give(kEmber);
  Restart();

  std::vector<int> slots;
  for (const auto& creature : App().allProductData) slots.push_back(creature->myFighter.GetFighterOrder(1));
  EXPECT_THAT(slots, ElementsAre(1, 2, 3, 4, 5, 6, -1));
  EXPECT_EQ(ProductData::GetFighterList(1).size(), 6);
  EXPECT_FALSE(ProductData::IsMyProductById(2864));
  // The egg is kept in a list of its own and does not count as owned.
  EXPECT_EQ(App().allResearchProductData.at(0)->myProduct.slot_info, "0,1");
}

TEST_F(Creatures, GrowToTheCapAndEvolveIntoTheNextTier) {
  LoadPlayer();
  const ProductRef finn = ProductData::GetSelectedProductData();
  while (finn->CanLevelUp()) finn->AddLevel();
  ASSERT_TRUE(finn->CanEvolve());
  // Copies the stats part of the fighter as it stands at the cap, because Evolve changes the
  // original.
  FighterStats expected = finn->myFighter;
  expected.AddStats(DBFighterEvolve::Create(1, finn->productInfo->rarity));
  // Evolving also gains a level, from 10 to 11, so one ordinary step of the new tier is added to
  // the evolution's own gain.
  expected.AddStats(*DBFighterUpdate::Create(1, finn->productInfo->rarity));
  finn->Evolve();
  EXPECT_EQ(finn->strFighterUpdatePrice, "1,10");

  Restart();
  const ProductRef grown = ProductData::GetSelectedProductData();
  EXPECT_EQ(grown->myProduct.my_tier, 1);
  EXPECT_EQ(grown->myProduct.my_level, 11);
  EXPECT_EQ(FighterStats(grown->myFighter), expected);
}

TEST(CreatureLevels, SetThePriceAndTheAge) {
  // The look changes after levels 10 and 20. Levels outside the price table, such as -1 and 100,
  // cost the same top price, but -1 still looks youngest.
  const std::tuple<int, const char*, const char*> cases[]{
      {-1, "2,134000;1,186000", "a"}, {0, "2,0;1,0", "a"},        {5, "2,40;1,5", "a"},
      {6, "2,45;1,7", "a"},           {10, "2,72;1,7", "a"},      {11, "2,122;1,10", "b"},
      {20, "2,336;1,10", "b"},        {21, "2,576;1,10", "c"},    {30, "2,1632;1,15", "c"},
      {50, "2,7296;1,20", "c"},       {99, "2,134000;1,20", "c"}, {100, "2,134000;1,186000", "c"}};
  for (const auto& [level, price, skin] : cases) {
    const DBMyProduct creature{.my_level = level};
    EXPECT_EQ(creature.getUpdatePrice(), price);
    EXPECT_EQ(Objects::ProductAgeSuffix(creature), skin) << level;
  }
}

TEST_F(Creatures, UnsoundSkillsAreRebuiltOnLoad) {
  Catalogue().exec("UPDATE fighter_info SET skills = '8002,7,8003'");
  LoadPlayer();
  // Each part is a skill id and its level. The first skill starts at level 1 and the others at 0,
  // and 8001 takes the place of the unknown 7 in the catalogue.
  const char* rebuilt = "8002-1,8001-0,8003-0";
  // A full set of three is kept as it is, order and levels included. A missing skill or the id 0
  // discards the whole set, with the levels already gained.
  for (const auto& [stored, loaded] : {std::pair{"8003-4,8002-2,8001-0", "8003-4,8002-2,8001-0"},
                                       {"8003-4,8002-2", rebuilt},
                                       {"8003-4,0-2,8001-0", rebuilt},
                                       {"", rebuilt}}) {
    Save().exec(fmt::format("UPDATE my_fighter SET skills = '{}'", stored));
    ProductData::ReloadProductData();
    EXPECT_EQ(DBMyFighter::CreateByFighterId(kFinn).skills, loaded);
  }
  const auto skills = DBSkillInfo::UnlockedSkillsOfFighter(DBMyFighter::CreateByFighterId(kFinn).my_fighterid);
  ASSERT_EQ(skills.size(), 3);
  EXPECT_EQ(skills[0].unlock_level, 1);
}

TEST_F(Creatures, OneThatLostItsFighterGetsAnother) {
  LoadPlayer();
  DBMyFighter::DeleteAllDatabase();
  Restart();
  // The new fighter starts at level 2 like the first one, and the load makes just one.
  EXPECT_EQ(ProductData::GetSelectedProductData()->myFighter.fighter_level, 2);
  EXPECT_EQ(CountRows("my_fighter"), 1);
}

using Fighters = DataTest;

TEST_F(Fighters, ATeamEditTouchesOnlyItsBattleType) {
  struct Case {
    const char* before;
    int slotBefore;
    const char* added;
    const char* removed;
  };
  // Entries are parted by semicolons, and those of battle type 2 stay untouched. A lone "0" is
  // dropped. Where type 1 is listed twice, the chosen entry gives the slot, 4, and an edit
  // rewrites both.
  for (const Case& edit :
       {Case{"0", -1, "1,1,5", "1,0,-1"}, Case{"", -1, "1,1,5", "1,0,-1"},
        Case{"1,1,2;2,1,1", 2, "1,1,5;2,1,1", "1,0,-1;2,1,1"}, Case{"2,1,1", -1, "2,1,1;1,1,5", "2,1,1;1,0,-1"},
        Case{"0;1,0,-1;1,1,4", 4, "1,1,5;1,1,5", "1,0,-1;1,0,-1"}}) {
    DBMyFighter fighter{.team_info = edit.before};
    fighter.InsertIntoDatabase();
    EXPECT_EQ(fighter.GetFighterOrder(1), edit.slotBefore);
    fighter.AddFighterInTeam(1, 5);
    EXPECT_EQ(DBMyFighter::Create(fighter.my_fighterid, true).team_info, edit.added);
    fighter.RemoveFighterFromTeam(1);
    EXPECT_EQ(DBMyFighter::Create(fighter.my_fighterid, true).team_info, edit.removed);
  }
}

TEST_F(Fighters, StatsWalkTheTiers) {
  // Two rows for the same tier and rarity are there on purpose: the first one decides for
  // fighter_update, the last one for fighter_evolve.
  Catalogue().exec(
      "DELETE FROM fighter_update; DELETE FROM fighter_evolve;"
      "INSERT INTO fighter_update (tier, rarity, attack) VALUES (0, 1, 1), (1, 1, 100), (0, 1, 9);"
      "INSERT INTO fighter_evolve (tier, rarity, level_capacity, attack) VALUES (0, 1, 3, 9), (0, 1, 10, 10000), (1, "
      "1, 20, 20000), (2, 1, 30, 0)");
  const DBProductInfo kind{.rarity = 1};
  const DBFighterInfo base{{.attack = 50, .defence = 70, .health = 90}};
  // Tier 0 adds 1 a level up to level 11: 50 + 10 = 60. Level 12 adds the evolution and a step of
  // tier 1, 60 + 10000 + 100 = 10160. By level 25 the second evolution has added 20000, but tier 2
  // has no row of steps and adds nothing more.
  for (const auto& [level, attack] : {std::pair{0, 49}, {1, 50}, {11, 60}, {12, 10160}, {15, 10460}, {25, 31060}}) {
    const auto stats = FighterAttributes::Create(&kind, &base, level);
    EXPECT_EQ(stats.attack, attack) << level;
    // Health comes out as health plus defence, 90 + 70, at each of these levels.
    EXPECT_EQ(stats.health, 160);
  }
}

TEST_F(Fighters, AHitFollowsTheAttackerTheElementsAndTheBattle) {
  // The pair is listed twice with different factors, and the later one, 1.5, is used.
  Catalogue().exec(
      "DELETE FROM element_factor; INSERT INTO element_factor (elementid1, elementid2, factor) VALUES (1, 2, 9), (1, "
      "2, 1.5)");
  LoadPlayer();
  const ProductRef water = ProductData::GetSelectedProductData();
  const ProductRef fire = ProductData::CreateOpponentFighterInDatabase(kEmber, 1, 1);
  water->myFighter.attack = 101;
  fire->myFighter.attack = 3;
  const auto fight = FightAttributes::Create(FighterAttributes::Create(water), FighterAttributes::Create(fire));
  EXPECT_EQ(fight.ownFighter.health, water->myFighter.health + water->myFighter.defence);

  App().selectedBattle = 5;
  // A hit is three times the attack, 3 * 101 = 303, with the elements left out at battle 5. Half
  // of it is 151.5 and rounds up to 152.
  EXPECT_EQ(fight.HpMinusForFight(1, 0), 303);
  EXPECT_EQ(fight.HpMinusForFight(1, 0, false, 0.5), 152);
  App().selectedBattle = 6;
  // From this battle the factor counts: 303 * 1.5 = 454.5, rounded up to 455.
  EXPECT_EQ(fight.HpMinusForFight(1, 0), 455);
  // Three times 3 would be 9, but the hit does not fall below 10.
  EXPECT_EQ(fight.HpMinusForFight(2, 0), 10);
  // The fight was set up before this change and still hits for 300, so the attack is read from the
  // creature when the blow lands. No row lists 2 against 1, so that factor is 1.
  fire->myFighter.attack = 100;
  EXPECT_EQ(fight.HpMinusForFight(2, 0), 300);
}

TEST_F(Fighters, OpponentsComeAndGoWithoutTouchingTheCollection) {
  LoadPlayer();
  // The opponent is of the same kind as the player's own creature, so the deletion below has to go
  // by ownership and not by kind.
  ProductData::CreateOpponentFighterInDatabase(kFinn, 7, 1);
  ProductData::CreateOpponentFighterInDatabase(kEmber, 3, 2);
  Restart();
  ASSERT_EQ(ProductData::GetOpponentFighterList(1).size(), 2);
  EXPECT_EQ(ProductData::GetOpponentFighterList(1)[0]->myFighter.fighter_level, 7);
  EXPECT_EQ(App().allProductData.size(), 1);

  DBMyFighter::DeleteOpponentDatabase();
  EXPECT_EQ(CountRows("my_fighter"), 1);
  EXPECT_EQ(DBMyFighter::CreateByFighterId(kFinn).ownership, DBMyFighter::kOwn);
}

TEST_F(Fighters, SkillDamageIsRoundedInSinglePrecision) {
  EXPECT_EQ(DBMyFighter::GetElementalValue(9, {.skill_damage = 1000}), 3700);
}

using ElementTables = DataTest;

TEST_F(ElementTables, AnswerWithinAndBeyondTheirRange) {
  std::vector<int> byPower;
  for (int level = 1; level <= 13; ++level) byPower.push_back(Elements::ElementIdForLevel(level));
  // Beyond the last entry the table repeats it: 12 and 13 give the same element.
  EXPECT_THAT(byPower, ElementsAre(5, 2, 1, 6, 7, 4, 3, 8, 9, 10, 11, 12, 12));
  EXPECT_DOUBLE_EQ(Elements::FactorForElement(3, ",5,12"), 1.15);
  EXPECT_DOUBLE_EQ(Elements::RarityFactorForProduct(&DBProductInfo::GetProductInfo(kEmber)), 1.2);
  EXPECT_EQ(Elements::NameOfElement(0), "");
  EXPECT_EQ(Elements::CandyIdForElementId(13), 13);
  // The upper bound belongs to its group, so 40 is still rarity 3 and 41 is 4. Values outside the
  // range, 0 and 151, give 5.
  for (const auto& [probability, rarity] : {std::pair{0, 5}, {1, 1}, {40, 3}, {41, 4}, {151, 5}}) {
    EXPECT_EQ(Elements::RarityIypeForProbability(probability), rarity);
  }
}

TEST_F(ElementTables, ALeagueTeamSuitsItsBattle) {
  // At level 0 no creature is locked, so the choice depends on the battle alone.
  Catalogue().exec("UPDATE product_info SET level = 0");
  for (int battle : {1, 15, 500}) {
    double power = 0;
    for (int id : Elements::GetProductLeagueFinish(battle)) {
      const int element = DBProductInfo::GetProductInfo(id).elementid;
      // Each member is weighed by the factor of its element against itself, and the sum stands for
      // the strength of the team.
      power += Elements::FactorForElement(element, std::to_string(element));
    }
    // The sum may miss its target by 0.05; the extra 0.001 absorbs floating point error.
    EXPECT_NEAR(power, battle == 1 ? 3.55 : battle == 15 ? 3 : 4.6, 0.051) << battle;
  }
}

}  // namespace
