"""The 24 creatures, from the starter to the grandest. The catalogue lists the same ids, names, elements and rarities."""

from collections import namedtuple

WATER, FIRE, NATURE, AIR, EARTH, ELECTRIC, MAGIC, MOON, SUN, WAR, KING, LEGENDARY = range(1, 13)

# Rarity runs from 5, the commonest, to 1. Colours are the back, the belly, the markings and the iris.
Creature = namedtuple("Creature", "id name element rarity plan pattern colours description")

ROSTER = [Creature(*row[:6], row[6].split(), row[7]) for row in [
    (2808, "Finn", WATER, 5, "reef", "saddles", "#2A62EC #FFFAF0 #C4F2FF #FFA826", "Small shark, big appetite, bigger grin."),
    (2301, "Sandy", EARTH, 5, "hound", "spots", "#E8A850 #FFF4D8 #8A4A22 #58B048", "Naps on the sea bed and wakes up hungry."),
    (2305, "Mallet", WATER, 5, "hammer", "chevrons", "#6C7FC4 #F4F8FF #2E3880 #FFB52E", "Sees both sides of every lunch."),
    (2375, "Ember", FIRE, 4, "mako", "flames", "#F0452E #FFF0D0 #FFC62E #FFA51E", "So fast that the water steams behind her."),
    (2311, "Kelpjaw", NATURE, 5, "saw", "stripes", "#4DB84A #F6FFD8 #1C6B3A #F0902A", "Keeps the kelp forest neatly trimmed."),
    (2314, "Paddles", NATURE, 5, "longneck", "spots", "#7CC83C #FFF8C8 #2A8A58 #B0642A", "A gentle saurel who sticks her neck out for a snack."),
    (2317, "Zapper", ELECTRIC, 4, "winghead", "bolts", "#FFCB1F #FFFBE6 #2A2F66 #2AB8FF", "A hammerhead with a shocking temper."),
    (2322, "Whiplash", AIR, 4, "thresher", "chevrons", "#8E9CF5 #FFFFFF #4A44C0 #28D0B0", "Half of him is tail, and all of it cracks."),
    (2326, "Snoot", MAGIC, 4, "goblin", "spots", "#FF7FB0 #FFF0F4 #A82A86 #8A4CF0", "Pokes his nose into other people's dinners."),
    (2331, "Boulder", EARTH, 4, "armoured", "plates", "#A87850 #F8E4C0 #56382C #FFB52E", "Older than the rocks, and a little harder."),
    (2864, "Eclipse", MOON, 3, "orca", "patches", "#2C2F58 #FFFFFF #F0F4FF #58C8FF", "Hunts by moonlight in her evening dress."),
    (2338, "Zephyr", AIR, 3, "serpent", "scales", "#F2EEFF #FFD890 #FF5A8E #28B8E8", "A sea dragon who rides the trade winds."),
    (2343, "Sunny", SUN, 4, "whale", "dots", "#FF9A28 #FFF6D8 #FFF4B8 #38A0E8", "Says aah, and the beach is gone."),
    (2347, "Rapier", WAR, 3, "sword", "stripes", "#3A56B0 #EEF4FF #FF4B5C #FFC62E", "Always gets straight to the point."),
    (2352, "Voltray", ELECTRIC, 3, "ray", "bolts", "#4A3CC0 #F4F0FF #FFE83A #FFD22E", "Glides in like a thundercloud."),
    (2356, "Snapper", WAR, 3, "snapper", "plates", "#6E8F4A #F8F0C0 #34482C #FF5A2E", "A saurel with more teeth than manners."),
    (2361, "Glimmer", MOON, 3, "angler", "dots", "#5A3C9E #D8C8FF #6CFFE0 #B8F03A", "Leaves a light on for her guests."),
    (2366, "Mystic", MAGIC, 2, "unicorn", "stars", "#B070F5 #FFF4FF #FFF0A0 #FF5AB0", "Grants three wishes, all of them his own."),
    (2370, "Cinder", FIRE, 2, "dragon", "scales", "#D8302E #FFD88A #FF9A1E #FFD22E", "A sea dragon hatched in a sunken volcano."),
    (2381, "Solaris", SUN, 2, "sail", "flames", "#FFB81F #FFFBE8 #F0452E #2AA8E8", "Hoists the sunrise on her back."),
    (2386, "Shellback", KING, 2, "shell", "plates", "#38B08E #FFF0C0 #9A5428 #FFB52E", "A royal saurel who brings his castle along."),
    (2390, "Rex Maximus", KING, 1, "king", "stripes", "#6A3CC8 #FFF8E8 #FFC62E #FF4B4B", "Rules the seven seas and snacks in all of them."),
    (2395, "Megalo", LEGENDARY, 1, "titan", "bolts", "#3A4462 #E8EEF8 #FF5A2E #FF3A2E", "The reason the ocean had to be so big."),
    (2399, "Leviathan", LEGENDARY, 1, "leviathan", "scales", "#1F48C0 #FFF0B8 #FFC62E #3AF0E0", "The sea dragon whose yawn makes the tides."),
]]

# The habitat pens these apart from the sharks.
DRAGONS = (2338, 2370, 2399)
SAURELS = (2314, 2356, 2386)

# The back and the markings that each creature grows into at its last age.
LEGEND_COLOURS = {
    2808: ("#16309A", "#FFD23E"), 2301: ("#8E3A1E", "#FFD870"), 2305: ("#2A3288", "#5CE8FF"), 2375: ("#8E1230", "#FFD23E"),
    2311: ("#12683E", "#C8FF4A"), 2314: ("#14805A", "#FF9AC8"), 2317: ("#232858", "#FFEE3A"), 2322: ("#4636C0", "#7CFFE0"),
    2326: ("#A8187A", "#FFD0F0"), 2331: ("#48303A", "#FF9A2E"), 2864: ("#1C1846", "#FFE88A"), 2338: ("#F04A86", "#FFFFFF"),
    2343: ("#E0421E", "#FFF06A"), 2347: ("#A81830", "#F0F6FF"), 2352: ("#1E1868", "#5CF4FF"), 2356: ("#28482E", "#FF6A3A"),
    2361: ("#281658", "#FF6AD8"), 2366: ("#5A22B8", "#FFE86A"), 2370: ("#38202E", "#FF7A1E"), 2381: ("#D8281E", "#FFF06A"),
    2386: ("#146A68", "#FFD23E"), 2390: ("#9A143C", "#FFD23E"), 2395: ("#1C1C30", "#FF3A2E"), 2399: ("#14185E", "#5CFFE8"),
}
