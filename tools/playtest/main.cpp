/*
 * Launches one game from the command line's options, then answers commands from standard input
 * until it ends. Options are written either straight into the driver or into locals that are
 * checked and copied before the launch. A failure up to and including the launch ends the program
 * with 1; afterwards a bad command only yields an error answer.
 */
#include <CLI/CLI.hpp>
#include <ctime>
#include <iostream>

#include "core/delimited_text.h"
#include "platform/log.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

namespace {

std::pair<std::string, platform::Preferences::Value> ParsePreference(const std::string& assignment) {
  // Splits at the first sign, so "name=a=b" stores "a=b" under "name".
  const size_t equals = assignment.find('=');
  if (equals == std::string::npos) throw std::invalid_argument("--pref wants KEY=VALUE, not " + assignment);

  const std::string key = assignment.substr(0, equals), value = assignment.substr(equals + 1);
  // A value that reads as a whole number is stored as one: "coins=12" gives the number 12, not
  // text.
  if (const auto number = TryParseInt(value)) return {key, *number};
  return {key, value};
}

}  // namespace

int main(int argc, char** argv) {
  Driver driver;
  std::string dataFolder, size = "540x960", language = "English";
  std::vector<std::string> preferences;
  double now = std::time(nullptr);
  bool isOffline = false;

  CLI::App command("Plays Tidecrown without a window: a command a line in, a line of JSON out.", "playtest");
  command.add_option("--data-dir", dataFolder, "Where progress is kept")->type_name("DIR")->required();
  command.add_option("--seed", driver.options.seed, "Of the random numbers")->type_name("N");
  command.add_option("--now", now, "The wall clock at launch")->type_name("UNIX_SECONDS");
  command.add_option("--window", size, "The window's size")->type_name("WIDTHxHEIGHT")->capture_default_str();
  command.add_option("--language", language, "The device language's English name")->type_name("LANGUAGE");
  command.add_flag("--offline", isOffline, "The device has no network");
  command.add_option("--pref", preferences, "Stored before the launch")->type_name("KEY=VALUE");
  command.add_flag("--render", driver.drawsEveryFrame, "Draw every frame");
  try {
    command.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Asking for help also arrives as an exception, but with exit code 0. Other codes become 1.
    return command.exit(error) == 0 ? 0 : 1;
  }

  try {
    const auto window = platform::WindowSize::Parse(size);
    if (!window) throw std::invalid_argument("--window wants a size such as 540x960, not " + size);
    driver.options.window = *window;
    driver.options.device = {.dataFolder = dataFolder, .now = now, .language = language, .isOnline = !isOffline};
    // Has to come before the launch, which hands the options to the game.
    std::ranges::transform(preferences, std::back_inserter(driver.options.preferences), ParsePreference);
    driver.Launch();
  } catch (const std::exception& error) {
    platform::WriteLog(platform::Severity::Error, error.what());
    return 1;
  }

  // The flush lets a caller wait for each answer before it sends the next line. At the end of
  // input the driver's destructor quits the game.
  for (std::string line; std::getline(std::cin, line);) std::cout << Execute(driver, line) << std::endl;
}
