/*
 * Fills one ranking row, taking colour, title and bar width from a table by rank, and the coins
 * from the score and the map.
 */
#include "arena/result/game_over_leaderboard_entry.h"

#include "arena/match/map_manager.h"
#include "arena/result/panel_game_over.h"
#include "arena/sharks/player_controller.h"
#include "core/constants.h"

namespace {

struct RankLook {
  Color color;
  const char* title;
  float width;
};

constexpr RankLook kOtherRank{kBlack, "1st", 470};
constexpr std::array kRanks{
    RankLook{Rgb(0xA401F3), "1st", 470}, RankLook{Rgb(0xFF00E6), "2nd", 450}, RankLook{Rgb(0x4E4DFD), "3rd", 380},
    RankLook{Rgb(0x423D7D), "4th", 350}, RankLook{Rgb(0x423D7D), "5th", 350}, RankLook{Rgb(0x423D7D), "6th", 350},
    RankLook{Rgb(0x423D7D), "7th", 350},
};

}  // namespace

void GameOverLeaderboardEntry::AssignMyValues(int _rank, const PlayerController& player) {
  rank = _rank + 1;
  // Rows stand 60 apart: rank 1 at 305, rank 5 at 65.
  object.SetLocalPosition({30, 365 - 60 * rank, 0});
  Text& coins = *goScoreBar->GetInChildren<Text>();
  if (player.IsHuman() && PanelGameOver::Instance) {
    imgBackground->color = Rgb(0xFFEB04);
    // Kept so that the panel can write the paid reward over this number before it closes.
    PanelGameOver::Instance->txtPlayerCoinAmount = coins;
  }

  // Cast to unsigned, a negative rank is past the end too and takes kOtherRank.
  const RankLook& look = static_cast<size_t>(_rank) < kRanks.size() ? kRanks[_rank] : kOtherRank;
  // Centred at half its width, the bar keeps its left end on the row's origin.
  imgBackground->object.Require<Rect>().SetPlace(At({look.width / 2, 0}, {look.width, 60}));
  txtRankTitle->color = txtName->color = look.color;
  txtRankTitle->text = look.title;
  txtName->text = player.playerName->text;
  goScoreBar->SetLocalPosition({look.width - 70, 0, 0});
  coins.text = std::to_string(Constants::CoinLevelMultiplier(player.score, MapManager::Instance->currentMapIndex));
}
