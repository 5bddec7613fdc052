-- What a new player's file holds.

INSERT INTO resources (resid, res_name, display_name, amount, capacity, bucks_value) VALUES
  (1, 'coins',         'Coins',               20, 999999999,   2),
  (2, 'foods',         'Food',                50, 999999999,   1),
  (3, 'bucks',         'Gems',                10, 999999999, 100),
  (4, 'evo-materials', 'Evolution Materials',  0, 999999999, 200);

-- A level for each battle of the campaign, and one for having won them all.
WITH RECURSIVE counted (level) AS (SELECT 1 UNION ALL SELECT level + 1 FROM counted WHERE level < 41)
INSERT INTO levels (levelid, experience, bonous_Coins, bonous_bucks)
SELECT level, 250 * level * (level - 1), 25 * level, 1 + level / 5 FROM counted;

INSERT INTO screens (screenid, name, decorid, last_fed, last_cleaned, last_tapped, last_loved)
VALUES (1, 'Home Lagoon', 1, 0, 0, 0, 0);

-- Type 1 is a blow, type 2 the skill of an element, numbered 8100 plus the element.
INSERT INTO skills (skillid, skill_name, type, unlock_level, prices, attacks) VALUES
  (8001, 'Chomp',          1,  1, '1,0',   '100'),
  (8002, 'Frenzy',         1, 11, '1,50',  '130'),
  (8003, 'Body Slam',      1, 11, '1,50',  '115'),
  (8004, 'Headbutt',       1, 11, '1,50',  '125'),
  (8005, 'Tail Whip',      1, 11, '1,50',  '120'),
  (8101, 'Riptide',        2, 21, '1,150', '150'),
  (8102, 'Boiling Wake',   2, 21, '1,150', '150'),
  (8103, 'Kelp Snare',     2, 21, '1,150', '150'),
  (8104, 'Waterspout',     2, 21, '1,150', '150'),
  (8105, 'Seaquake',       2, 21, '1,150', '150'),
  (8106, 'Eel Shock',      2, 21, '1,150', '150'),
  (8107, 'Siren Spell',    2, 21, '1,150', '160'),
  (8108, 'Spring Tide',    2, 21, '1,150', '160'),
  (8109, 'Dazzle',         2, 21, '1,150', '160'),
  (8110, 'Broadside',      2, 21, '1,150', '170'),
  (8111, 'Royal Decree',   2, 21, '1,150', '180'),
  (8112, 'Wrath of Ages',  2, 21, '1,150', '200');

-- A land for each element, under that element's id. Each costs either coins or bucks.
WITH lands (element, name, level, coins, bucks, room) AS (VALUES
  ( 1, 'Blue Lagoon',     1,  150,  0, 2),
  ( 5, 'Sandy Hollow',    2,  250,  0, 2),
  ( 2, 'Ember Vents',     4,  400,  0, 2),
  ( 3, 'Kelp Forest',     6,  600,  0, 3),
  ( 6, 'Spark Reef',      9,    0, 12, 3),
  ( 4, 'Breezy Atoll',   12, 1100,  0, 3),
  ( 7, 'Wishing Grotto', 15, 1600,  0, 4),
  ( 8, 'Moonlit Bay',    19,    0, 20, 4),
  ( 9, 'Golden Shoals',  23, 2800,  0, 4),
  (10, 'Cannon Cove',    27, 3800,  0, 5),
  (11, 'Crown Harbour',  32, 5500,  0, 5),
  (12, 'Sunken Temple',  38,    0, 28, 6))
INSERT INTO products_land (products_landid, elementid, land_name, build_time, level_id, buy_coins, buy_bucks, sell_coins,
                           sell_bucks, tilex, tiley, product_limit, experience, c1, c2)
SELECT element, element, name, 60 * level, level, coins, bucks, coins / 4, bucks / 4, 4, 4, room, 20 * level, room, 0
FROM lands;
