-- A quest's id is that of its type. The description is a localisation key; the rewards are coins, one for each step.
INSERT INTO quest_info (quest_id, quest_type, quest_level, quest_order, disable, quest_name, quest_description,
                        quest_step, quest_reward) VALUES
  (106, 106, 1, 1, 0, 'Beach Regular', 'Finish %d matches',
   '2;4;6;10;20;35;50;75;100', '20;30;40;60;120;200;300;450;700'),
  (104, 104, 1, 2, 0, 'Big Appetite', 'Score %d points',
   '50;150;400;1000;2500;5000;10000;25000', '15;25;50;100;200;350;600;1200'),
  (103, 103, 1, 3, 0, 'Top of the Food Chain', 'Defeat %d rival sharks',
   '2;5;10;25;50;100;200', '20;35;60;120;220;400;750'),
  (101, 101, 1, 4, 0, 'Collector', 'Own %d creatures',
   '2;4;6;10;16;24', '30;80;150;400;1000;3000'),
  (108, 108, 1, 5, 0, 'Free Coins', 'Watch a video',
   '1;2;3', '25;25;25');
