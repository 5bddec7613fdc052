/*
 * Keeps the wallet's balances in memory and writes every change through to the database. Credits
 * and debits all end in Store(), which updates the row first and the copy in memory second; the
 * public methods then signal the counters. Lists are applied inside one Transaction, and a
 * rollback makes the wallet read its rows again. The coins' row also carries a ledger of keyed
 * values, so that both change in a single write. Price and level checks only read, and may raise
 * an alert.
 */
#include "data/player/resources_data.h"

#include <fmt/format.h>

#include "core/delimited_text.h"
#include "core/log.h"
#include "data/app_delegate.h"
#include "data/data_hooks.h"
#include "data/database/transaction.h"
#include "engine/scene/engine.h"

namespace {

constexpr char kAlertTitle[] = "Can't Purchase!";

// The wallet's counters are told of every change, the score bar only when asked for.
void RefreshCounters(bool withScoreBar) {
  if (withScoreBar) DataHooks::Instance().scoreBarChanged.emit();
  DataHooks::Instance().walletChanged.emit();
}

}  // namespace

ResourcesData& ResourcesData::sharedManager() { return ProcessState<ResourcesData>(); }

ResourcesData::ResourcesData() {
  LoadData();
  // Store() changes the copy in memory before an enclosing Transaction has ended. Without this
  // reload, a rollback would leave the wallet showing amounts that the database no longer holds.
  Transaction::RolledBack().connect(sigc::mem_fun(*this, &ResourcesData::LoadData));
}

void ResourcesData::LoadData() { allResourceInfo = DBResourceInfo::All(); }

void ResourcesData::AddResource(int resid, int amount, bool willUpdateData) {
  Store(resid, amount);
  RefreshCounters(willUpdateData);
}

void ResourcesData::AddResource(std::string_view strResourceValue) { AddList(strResourceValue, 1); }

void ResourcesData::AddResourceToBuy(std::string_view strResourceValue) { AddList(strResourceValue, -1); }

void ResourcesData::AddResourceDouble(std::string_view strResourceValue) { AddList(strResourceValue, 2); }

void ResourcesData::AddCoins(int amount, bool willUpdateData, std::string_view key, int value) {
  Store(ResourceIndex::coinsIndex, amount, std::pair(key, value));
  RefreshCounters(willUpdateData);
}

std::optional<int> ResourcesData::LedgerEntry(std::string_view key) const {
  const auto entries = Ledger();
  const auto found = entries.find(key);
  if (found == entries.end()) return {};
  return found->second;
}

std::map<std::string, int, std::less<>> ResourcesData::Ledger() const {
  std::map<std::string, int, std::less<>> entries;
  const auto coins = std::ranges::find(allResourceInfo, ResourceIndex::coinsIndex, &DBResourceInfo::resid);
  if (coins == allResourceInfo.end()) return entries;
  for (const std::string& entry : SplitNonEmpty(coins->c3, ";")) {
    // The value follows the last comma, so a key may hold commas itself: "a,3,500" is the key
    // "a,3" with the value 500. Entries without a comma or a readable number are left out.
    const auto comma = entry.rfind(',');
    const auto value = comma == entry.npos ? std::nullopt : TryParseInt(std::string_view(entry).substr(comma + 1));
    // Each entry is a price or a moment, and none is below 0.
    if (value) entries.insert_or_assign(entry.substr(0, comma), std::max(*value, 0));
  }
  return entries;
}

void ResourcesData::Store(int resid, int64_t change, std::optional<std::pair<std::string_view, int>> entry) {
  const auto balance = std::ranges::find(allResourceInfo, resid, &DBResourceInfo::resid);
  // A resource without a row is passed over silently: nothing is written and no row is made for
  // it.
  if (balance == allResourceInfo.end()) return;

  // The change is made on a copy, so if the write throws, the balance in memory stays as it was.
  DBResourceInfo changed = *balance;
  changed.amount = SaturatingAdd(changed.amount, change);
  if (entry) {
    std::string ledger;
    // Drops the old entry of this key and keeps the others, so a key occurs once. Setting "a" to 5
    // in "a,1;b,2" keeps "b,2;" and then gives "b,2;a,5".
    for (const std::string& kept : SplitNonEmpty(changed.c3, ";")) {
      if (kept.substr(0, kept.rfind(',')) != entry->first) ledger += kept + ";";
    }
    changed.c3 = fmt::format("{}{},{}", ledger, entry->first, entry->second);
  }
  changed.UpdateDatabase();
  *balance = std::move(changed);
}

void ResourcesData::AddList(std::string_view list, int64_t factor) {
  // The whole list is parsed before anything is stored, so a malformed pair at its end can't leave
  // the earlier ones paid.
  const auto pairs = ParseResourceList(list);
  const Transaction transaction;
  for (const auto [id, amount] : pairs) {
    if (id == ResourceIndex::xpIndex) continue;
    // The product is worked out in 64 bits: doubling 2000000000 gives 4000000000 without overflow,
    // and Store() then holds the balance at the largest int.
    Store(id, amount * factor);
    RefreshCounters(true);
  }
}

int ResourcesData::AmountOfResources(int resid) const { return GetResourceInfo(resid).amount; }

int ResourcesData::Coins() { return sharedManager().AmountOfResources(ResourceIndex::coinsIndex); }

DBResourceInfo ResourcesData::GetResourceInfo(int resid) const {
  const auto balance = std::ranges::find(allResourceInfo, resid, &DBResourceInfo::resid);
  // The empty record has an amount of 0, so an unknown resource can't pay any price above 0.
  return balance == allResourceInfo.end() ? DBResourceInfo{} : *balance;
}

// A stored 250 means 2.5 bucks for one unit.
float ResourcesData::BucksValueForResource(int resid) const { return GetResourceInfo(resid).bucks_value / 100.0f; }

float ResourcesData::GetAmountResource(std::string_view strResourceValue, int type) {
  int last = 0;
  for (const auto [id, amount] : ParseResourceList(strResourceValue)) {
    if (id == type) last = amount;
  }
  return static_cast<float>(last);
}

bool ResourcesData::CheckResourceAvailable(int resid, int amount, bool isShow) const {
  if (AmountOfResources(resid) >= amount) return true;

  if (isShow) {
    DataHooks::Instance().alertRequested.emit(
        {kResourceAlertTag, kAlertTitle, "You do not have enough resource to buy this item.", {"BUY", "LATER"}});
  }
  return false;
}

bool ResourcesData::CheckResourceAvailable(std::string_view strResourceValue, bool isShow) const {
  for (const std::string& part : Split(strResourceValue, ";")) {
    const auto fields = Split(part, ",");
    if (fields.size() != 2) continue;

    const int id = ParseInt(fields[0]);
    const int amount = ParseInt(fields[1]);
    // The first pair that can't be paid ends the check, so later pairs raise no further alerts.
    if (!CheckResourceAvailable(id, amount, isShow)) {
      Log::F("{}........rsrc value.......{}", id, amount);
      Log::L("Resource Not Available!");
      return false;
    }
  }
  return true;
}

bool ResourcesData::CheckLevelAvailability(int itemLevel) {
  if (AppDelegate::sharedManager().userInfo.level >= itemLevel) return true;

  DataHooks::Instance().alertRequested.emit(
      {kLevelAlertTag, kAlertTitle, "You do not have enough level to buy this item.", {"CLOSE"}});
  return false;
}

// Buttons count from 1 in the order the alert lists them, so for the resource alert 1 is BUY and 2
// is LATER. The choice is only logged.
void ResourcesData::AlertViewCallBack(int tag, int buttonIndex) {
  Log::F("ButtonIndex : {}", buttonIndex);
  if (tag == kResourceAlertTag && buttonIndex == 1) Log::L("Buy resource.....");
  if (tag == kResourceAlertTag && buttonIndex == 2) Log::L("Later.......");
  if (tag == kLevelAlertTag && buttonIndex == 1) Log::L("Not enough Level, Closing...");
}
