#pragma once

/// The five battle stats: a fighter's own, or what a level or an evolution adds to them.
struct FighterStats {
  int power = 0;
  int attack = 0;
  int defence = 0;
  int health = 0;
  int speed = 0;

  void AddStats(const FighterStats& gains, int times = 1) {
    power += gains.power * times;
    attack += gains.attack * times;
    defence += gains.defence * times;
    health += gains.health * times;
    speed += gains.speed * times;
  }

  bool operator==(const FighterStats&) const = default;
};
