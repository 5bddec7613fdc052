-- `farm_factor` holds percentages of time, food, price and experience.
INSERT INTO farm_info (farm_id, farm_name, farm_type, level_id, tilex, tiley, buy_price, buy_time, collect_amount,
                       experience, sell_price, farm_factor) VALUES
  (1, 'Kelp Patch',     0,  1, 2, 2, '1,120',  '30',   '2,15',  50, '1,30',   '100_100_100_100'),
  (2, 'Shrimp Pond',    0,  3, 2, 2, '1,300',  '120',  '2,40',  50, '1,75',   '100_110_100_100'),
  (3, 'Clam Bed',       0,  6, 2, 2, '1,650',  '300',  '2,90',  50, '1,160',  '95_120_100_110'),
  (4, 'Crab Ranch',     0, 12, 3, 3, '1,1200', '900',  '2,180', 50, '1,300',  '90_130_95_120'),
  (5, 'Sardine School', 0, 20, 3, 3, '1,2400', '1800', '2,380', 50, '1,600',  '85_140_90_130'),
  (6, 'Tuna Towers',    0, 30, 3, 3, '1,4500', '3600', '2,750', 50, '1,1100', '80_150_85_150');
