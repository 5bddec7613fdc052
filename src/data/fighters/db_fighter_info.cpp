/*
 * Maps three catalogue tables to records: fighters, and the update and evolve rows that are found
 * by tier and rarity. The lists are read once, in key order, and lookups in them hand out pointers
 * or references into that cache, while the lookups that return a record by value query the
 * database each time. What a caller gets for a missing row differs: an empty record, null, or the
 * start creature's fighter.
 */
#include "data/fighters/db_fighter_info.h"

#include <fmt/format.h>

#include <stdexcept>

#include "data/app_delegate.h"
#include "data/database/mapper.h"

// COLUMN expands to `&record.name`, so the parameter must be called `record` and each column must
// bear its field's name. The key stands first, and Map adds the spare columns at the end.
static db::Row RowOf(DBFighterInfo& record) {
  return db::Map(
      "fighter_info", record,
      {COLUMN(productid), COLUMN(fighter_name), COLUMN(power), COLUMN(attack), COLUMN(defence), COLUMN(health),
       COLUMN(speed), COLUMN(skills), COLUMN(skill_damage), COLUMN(hit), COLUMN(dodge), COLUMN(crit),
       COLUMN(crit_damage), COLUMN(armor_break), COLUMN(control_immune), COLUMN(reduce_damage), COLUMN(holy_damage)});
}

static db::Row RowOf(DBFighterUpdate& record) {
  return db::Map("fighter_update", record,
                 {COLUMN(fighter_update_id), COLUMN(tier), COLUMN(rarity), COLUMN(power), COLUMN(attack),
                  COLUMN(defence), COLUMN(health), COLUMN(speed)});
}

static db::Row RowOf(DBFighterEvolve& record) {
  return db::Map("fighter_evolve", record,
                 {COLUMN(fighter_evolve_id), COLUMN(tier), COLUMN(rarity), COLUMN(evolve_price), COLUMN(level_capacity),
                  COLUMN(power), COLUMN(attack), COLUMN(defence), COLUMN(health), COLUMN(speed)});
}

// Only text fields become "0"; numbers keep their initial values.
DBFighterInfo DBFighterInfo::Create() { return db::Default<DBFighterInfo>(); }

DBFighterInfo DBFighterInfo::Create(int primaryKey) {
  // An unknown key gives an empty record, without the fallback of GetFighterInfo.
  return db::Load<DBFighterInfo>(db::File::Catalogue, "productid", primaryKey);
}

const std::vector<const DBFighterInfo*>& DBFighterInfo::GetAllFighterInfo() {
  return db::Cached<DBFighterInfo>(db::File::Catalogue, "ORDER BY productid");
}

const DBFighterInfo& DBFighterInfo::GetFighterInfo(int productId) {
  // The wanted product is tried first and the start creature second, so an unknown id still yields
  // a fighter. The throw below is reached only when both are missing.
  for (int id : {productId, AppDelegate::startProductId}) {
    if (const auto* fighter = db::Find(GetAllFighterInfo(), &DBFighterInfo::productid, id)) return *fighter;
  }
  throw std::runtime_error(
      fmt::format("The catalogue lacks the fighter of the start creature {}", AppDelegate::startProductId));
}

std::string DBFighterInfo::ToString() const {
  // The placeholders are numbered by argument, 0 to 25, so a field inserted in the middle shifts
  // all the numbers after it.
  return fmt::format(
      "[fighter_info: productid = {0},fighter_name ={1},power={2},attack={3}, defence= {4},health={5},speed={6}, "
      "skills={7},Skill_damage={8},hit={9}, dodge={10},crit={11},crit_damage={12}, "
      "armor_break={13},control_immune={14},reduce_damage={15}, holy_damage={16},c1={17}, c2={18}, c3={19}, c4={20}, "
      "c5={21}, c6={22}, c7={23}, c8={24}, c9={25}]",
      productid, fighter_name, power, attack, defence, health, speed, skills, skill_damage, hit, dodge, crit,
      crit_damage, armor_break, control_immune, reduce_damage, holy_damage, c1, c2, c3, c4, c5, c6, c7, c8, c9);
}

const std::vector<const DBFighterUpdate*>& DBFighterUpdate::GetAllFighterUpdate() {
  return db::Cached<DBFighterUpdate>(db::File::Catalogue, "ORDER BY fighter_update_id");
}

const DBFighterUpdate* DBFighterUpdate::Create(int tier, int rarity) {
  // Filter takes its list by value, so the cached one stays complete.
  const auto rows =
      db::Filter(GetAllFighterUpdate(), [&](auto& row) { return row.tier == tier && row.rarity == rarity; });
  // The list is ordered by key, so of two matches with ids 3 and 8 this gives 3. Callers must
  // expect null when there is none.
  return rows.empty() ? nullptr : rows.front();
}

const DBFighterUpdate* DBFighterUpdate::Create(int primaryKey) {
  return db::Find(GetAllFighterUpdate(), &DBFighterUpdate::fighter_update_id, primaryKey);
}

const std::vector<const DBFighterEvolve*>& DBFighterEvolve::GetAllFighterEvolve() {
  return db::Cached<DBFighterEvolve>(db::File::Catalogue, "ORDER BY fighter_evolve_id");
}

const DBFighterEvolve& DBFighterEvolve::Create(int tier, int rarity) {
  // Static, because the function returns a reference, which must outlive the call when nothing
  // matches.
  static const DBFighterEvolve kEmpty;
  const auto rows =
      db::Filter(GetAllFighterEvolve(), [&](auto& row) { return row.tier == tier && row.rarity == rarity; });
  // The last match wins here, unlike in DBFighterUpdate: of ids 3 and 8 it is 8.
  return rows.empty() ? kEmpty : *rows.back();
}

DBFighterEvolve DBFighterEvolve::Create(int primaryKey) {
  // Reads the row anew and returns a copy; an unknown key gives an empty record.
  return db::Load<DBFighterEvolve>(db::File::Catalogue, "fighter_evolve_id", primaryKey);
}
