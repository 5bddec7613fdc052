-- The creatures of art/creatures/roster.py. Rarity runs from 5, the commonest, to 1. `level` is the arena experience
-- (one for each game) that puts a creature on sale, from 1 to 39; a price is in coins, and at least 100.
CREATE TEMP TABLE roster (id, name, element, rarity, level, coins, description);
INSERT INTO roster VALUES
  (2808, 'Finn',         1, 5,  1,   100, 'Small shark, big appetite, bigger grin.'),
  (2301, 'Sandy',        5, 5,  1,   100, 'Naps on the sea bed and wakes up hungry.'),
  (2305, 'Mallet',       1, 5,  2,   140, 'Sees both sides of every lunch.'),
  (2375, 'Ember',        2, 4,  3,   220, 'So fast that the water steams behind her.'),
  (2311, 'Kelpjaw',      3, 5,  4,   260, 'Keeps the kelp forest neatly trimmed.'),
  (2314, 'Paddles',      3, 5,  5,   320, 'A gentle saurel who sticks her neck out for a snack.'),
  (2317, 'Zapper',       6, 4,  7,   450, 'A hammerhead with a shocking temper.'),
  (2322, 'Whiplash',     4, 4,  8,   560, 'Half of him is tail, and all of it cracks.'),
  (2326, 'Snoot',        7, 4, 10,   700, 'Pokes his nose into other people''s dinners.'),
  (2331, 'Boulder',      5, 4, 11,   850, 'Older than the rocks, and a little harder.'),
  (2864, 'Eclipse',      8, 3, 13,  1200, 'Hunts by moonlight in her evening dress.'),
  (2338, 'Zephyr',       4, 3, 15,  1450, 'A sea dragon who rides the trade winds.'),
  (2343, 'Sunny',        9, 4, 16,  1600, 'Says aah, and the beach is gone.'),
  (2347, 'Rapier',      10, 3, 18,  1900, 'Always gets straight to the point.'),
  (2352, 'Voltray',      6, 3, 20,  2300, 'Glides in like a thundercloud.'),
  (2356, 'Snapper',     10, 3, 22,  2700, 'A saurel with more teeth than manners.'),
  (2361, 'Glimmer',      8, 3, 24,  3200, 'Leaves a light on for her guests.'),
  (2366, 'Mystic',       7, 2, 26,  4200, 'Grants three wishes, all of them his own.'),
  (2370, 'Cinder',       2, 2, 28,  5000, 'A sea dragon hatched in a sunken volcano.'),
  (2381, 'Solaris',      9, 2, 30,  6000, 'Hoists the sunrise on her back.'),
  (2386, 'Shellback',   11, 2, 32,  7200, 'A royal saurel who brings his castle along.'),
  (2390, 'Rex Maximus', 11, 1, 35,  9500, 'Rules the seven seas and snacks in all of them.'),
  (2395, 'Megalo',      12, 1, 37, 12000, 'The reason the ocean had to be so big.'),
  (2399, 'Leviathan',   12, 1, 39, 15000, 'The sea dragon whose yawn makes the tides.');

INSERT INTO product_info (productid, catergoryid, product_name, level, elementid, rarity, star, tier, pieces, buy_price,
                          sell_price, levelup_price, sound, description)
SELECT id, 1, name, level, element, rarity, 6 - rarity, min(8 - rarity, 5), 0, '1,' || coins,
       '1,' || (coins / 4), '1,5', 0, description
FROM roster;

-- Stats at level 1. A hit takes three times the attack; a fighter lasts for its health plus twice its defence.
-- Each has Chomp, a knack of its own and the skill of its element.
CREATE TEMP TABLE build (id, attack, defence, health, speed, knack);
INSERT INTO build VALUES
  (2808, 20, 30, 130, 50, 8002),
  (2301, 17, 46, 150, 38, 8003),
  (2305, 24, 34, 135, 42, 8004),
  (2375, 33, 31, 145, 68, 8002),
  (2311, 25, 36, 140, 43, 8004),
  (2314, 19, 50, 165, 39, 8003),
  (2317, 34, 33, 150, 69, 8002),
  (2322, 29, 38, 170, 74, 8005),
  (2326, 28, 42, 185, 56, 8004),
  (2331, 24, 64, 215, 42, 8003),
  (2864, 39, 56, 220, 51, 8004),
  (2338, 36, 46, 210, 80, 8005),
  (2343, 25, 67, 225, 43, 8003),
  (2347, 44, 42, 195, 75, 8002),
  (2352, 37, 48, 220, 81, 8005),
  (2356, 41, 59, 235, 52, 8004),
  (2361, 36, 55, 235, 62, 8003),
  (2366, 42, 63, 270, 66, 8004),
  (2370, 53, 51, 235, 82, 8002),
  (2381, 45, 58, 265, 88, 8005),
  (2386, 37, 97, 320, 51, 8003),
  (2390, 48, 73, 315, 71, 8002),
  (2395, 56, 81, 315, 61, 8004),
  (2399, 49, 74, 320, 71, 8004);

INSERT INTO fighter_info (productid, fighter_name, power, attack, defence, health, speed, skills, skill_damage, hit,
                          dodge, crit, crit_damage, armor_break, control_immune, reduce_damage, holy_damage)
SELECT id, name, 4 * attack + defence + health / 2, attack, defence, health, speed,
       '8001,' || knack || ',' || (8100 + element), 2 * attack, 100, 0, 0, 0, 0, 0, 0, 0
FROM build JOIN roster USING (id);

-- Growth: every rarity has the tiers 0 to 5, ten levels each. Rarer creatures and higher tiers gain more, and an
-- evolution is worth two levels.
CREATE TEMP VIEW growth AS
WITH tiers (tier) AS (VALUES (0), (1), (2), (3), (4), (5)),
     rarities (rarity, attack, defence, health) AS
       (VALUES (5, 3, 3, 22), (4, 4, 4, 26), (3, 4, 6, 34), (2, 5, 7, 38), (1, 6, 8, 44))
SELECT tier, rarity, attack + tier AS attack, defence + tier AS defence, health + 7 * tier AS health, 1 AS speed
FROM rarities, tiers ORDER BY rarity, tier;

INSERT INTO fighter_update (tier, rarity, power, attack, defence, health, speed)
SELECT tier, rarity, 4 * attack + defence + health / 2, attack, defence, health, speed FROM growth;

INSERT INTO fighter_evolve (tier, rarity, evolve_price, level_capacity, power, attack, defence, health, speed)
SELECT tier, rarity, '1,' || (10 * tier), 10 * (tier + 1), 2 * power, 2 * attack, 2 * defence, 2 * health, 2 * speed
FROM fighter_update;

-- Each element beats two others and is beaten by two: 1 water, 2 fire, 3 nature, 4 air, 5 earth, 6 electric, 7 magic,
-- 8 moon, 9 sun, 10 war, 11 king, 12 legendary. Every other pair hits at 1.
CREATE TEMP TABLE beats (winner, loser);
INSERT INTO beats VALUES
  (1, 2), (1, 5),   (2, 3), (2, 10),   (3, 1), (3, 9),   (4, 3), (4, 2),    (5, 6), (5, 8),     (6, 1), (6, 4),
  (7, 5), (7, 12),  (8, 7), (8, 11),   (9, 8), (9, 4),   (10, 11), (10, 7), (11, 12), (11, 6),  (12, 9), (12, 10);

INSERT INTO element_factor (elementid1, elementid2, factor)
SELECT winner, loser, 1.5 FROM beats UNION ALL SELECT loser, winner, 0.75 FROM beats;
