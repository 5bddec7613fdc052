-- Catalogue B is catalogue A with creatures and farms a fifth dearer, but for the first purchases of a new player.
UPDATE product_info SET buy_price = '1,' || (substr(buy_price, 3) * 12 / 100 * 10) WHERE level > 1;
UPDATE farm_info SET buy_price = '1,' || (substr(buy_price, 3) * 12 / 100 * 10) WHERE level_id > 1;
