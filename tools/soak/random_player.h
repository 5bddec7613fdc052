#pragma once

#include <deque>
#include <map>
#include <random>

#include "engine/ui/inspection.h"
#include "playtest/driver.h"
#include "playtest/side_pilot.h"

/// Taps, drags, waits and leaves for the background at random, and watches for what must never happen: a handler's
/// error, a missing resource, a balance below zero, a screen without a way out. The same seed plays the same game.
class RandomPlayer {
 public:
  RandomPlayer(const std::filesystem::path& dataFolder, unsigned seed);

  /// Starts the game anew, on the same data folder, with other remote switches, advert network, language and window.
  void Launch();
  /// Answers the first fault, which ends the play early; empty when there was none.
  std::string Play(double seconds);
  /// The remote switches and the latest actions, to go with a fault.
  std::string Story() const;

  Driver game;
  /// Of the actions, after which the screen is drawn.
  double drawnShare = 0.03;
  /// Of game time in the foreground, by level.
  std::map<std::string, double> secondsPlayed;
  /// By the button's path, without its digits.
  std::map<std::string, int> taps;

 private:
  void Act();
  std::vector<ui::ButtonOnScreen> TemptingButtons();
  void TapAButton();
  void Hammer();
  void Wander();
  void RunErrands();
  void Hunt();
  void Leave();
  std::string FindFault();

  void Note(std::string_view action);
  void DrawSettings();
  std::string DrawSwitch(const std::string& builtIn, double nonsenseShare);
  Vec2 AnyPoint();
  double Between(double low, double high) { return std::uniform_real_distribution(low, high)(dice); }
  bool Chance(double share) { return Between(0, 1) < share; }
  template <class List>
  auto Pick(const List& list) {
    return list[dice() % std::size(list)];
  }

  std::mt19937 dice;
  SidePilot sidePilot;
  std::string switches;
  std::deque<std::string> actions;
  double startScreenSeenAt = 0;
};
