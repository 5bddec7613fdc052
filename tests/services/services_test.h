#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "core/delimited_text.h"
#include "platform/ad_mediation.h"
#include "platform/files.h"
#include "services/adverts/ad_viewer.h"
#include "support/game_test.h"

/// The real game, with an eye on what it tells the outside.
class ServicesTest : public GameTest {
 protected:
  using Ending = platform::AdMediation::Ending;
  using Names = std::vector<std::string>;

  void LaunchWithNetwork(Scenario scenario = {}) {
    scenario.settings["advertNetwork"] = "local";
    LaunchToStartScreen(scenario);
    TakeEvents();
  }

  /// The analytics events since the last call.
  Names TakeEvents() {
    const Names lines = SplitNonEmpty(platform::ReadFile(dataFolder.path / "analytics.jsonl").value_or(""), "\n");
    Names events;
    for (; eventsTaken < lines.size(); ++eventsTaken) {
      events.push_back(nlohmann::json::parse(lines[eventsTaken]).at("event"));
    }
    return events;
  }

  Marlo::AdCallback NoteAnswer() {
    return [this](bool success) { answers.push_back(success); };
  }
  void AskForReward(std::string_view source = "Test") {
    Marlo::AdViewer::Instance().ShowVideoAdOrCrossPromo(NoteAnswer(), source);
  }
  /// Has the local network end a rewarded video in that way, and load the next.
  void WatchNetworkVideo(Ending ending) {
    TheDevice().Adverts().Script(ending);
    AskForReward();
    game.Wait(0.2);
  }

  std::vector<bool> answers;
  /// The lines of the analytics file that TakeEvents has read.
  size_t eventsTaken = 0;
};
