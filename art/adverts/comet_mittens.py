"""Comet Mittens: steer a cat's saucer through falling stars."""

from drawing import (BLUSH, GOLD, INK, WHITE, burst, cheer, face, mirrored, oval, place, shape, sky, star, stroke, wave)

NAME, SLOGAN, COLOURS = "Comet Mittens", "Catch every star!", ("#4A35A8", "#C46BD8")

CATCHES = [0.7 + 0.42 * index for index in range(10)]
PRAISE = {2: "Meow!", 5: "Purrfect!", 8: "Stellar!"}
FLIGHT_Y, STAR_SPEED = 410, 192
FUR = "#FFB25C"

PLANET = (oval(0, 0, 36, 36, "#FF8FA8") + stroke("M-26 -16q26 8 50 -4", "#FFC0CC", 6)
          + stroke("M-36 -4C-90 22 60 30 58 -6Q56 -12 34 -13", "#FFE29A", 6))
SCENERY = (sky("#1D1656", "#7A45B8")
           + "".join(place(star(2 + index % 3, "#D9CCFF"), index * 137 % 360, index * index * 53 % 560) for index in range(40))
           + place(PLANET, 290, 205, turn=-15) + oval(50, 250, 20, 20, "#6FD8E0") + oval(44, 245, 6, 5, "#4DB4C8")
           + oval(180, 740, 300, 170, "#CDB8F5")
           + "".join(oval(x, y, size, size / 3, "#AE94E4") for x, y, size in [(80, 612, 28), (205, 594, 18), (290, 622, 24)]))


def saucer(time, happy):
    ear = shape("M8 -48L30 -64Q36 -48 31 -32Z", FUR, 3) + shape("M19 -48L28 -55L28 -42Z", BLUSH)
    cat = (mirrored(ear) + oval(0, -24, 35, 29, FUR, 3) + stroke("M0 -50v8M-9 -49v5M9 -49v5", "#DB7F2E")
           + place(face(happy), 0, -27, 0.9) + mirrored(stroke("M30 -24l13 -3M30 -18l13 2", INK, 1.8)))
    dome = shape("M-52 0C-66 -102 66 -102 52 0Z", "#BFF2FF40", 3) + stroke("M-44 -34q2 -16 9 -24", WHITE, 4)
    flame = shape("M-20 0Q-20 22 0 44Q20 22 20 0Z", "#FF8A3D") + shape("M-11 0Q-11 14 0 28Q11 14 11 0Z", GOLD)
    lamps = "".join(oval(22 * lamp, 16 - lamp * lamp * 1.5, 5, 5, GOLD if int(time * 4 + lamp) % 2 else WHITE, 2) for lamp in range(-2, 3))
    hull = shape("M-52 -6Q0 6 52 -6Q92 14 40 27Q0 35 -40 27Q-92 14 -52 -6Z", "#4FD6D0", 3)
    return place(flame, 0, 26, squash=0.15 * wave(time, 0.25)) + dome + cat + hull + lamps + mirrored(oval(20, -1, 9, 7, WHITE, 2.5))


def flight_x(time):
    return 180 + 95 * wave(time, 2.8)


def scene(time):
    stars = sparks = ""
    for index, caught in enumerate(CATCHES):
        x, y, age = flight_x(caught), FLIGHT_Y - 70, time - caught
        if age < 0:
            stars += place(star(24, GOLD, 3) + place(face(spread=13), 0, -1, 0.42), x, y + age * STAR_SPEED)
        sparks += burst(x, y, age) + (cheer(PRAISE[index], 180, 270, age) if index in PRAISE else "")
    happy = time > CATCHES[-1] or any(0 <= time - caught < 0.2 for caught in CATCHES)
    return SCENERY + stars + place(saucer(time, happy), 2 * round(flight_x(time) / 2), FLIGHT_Y, 1.1) + sparks


def mascot(time):
    return place(saucer(time, wave(time, 2) > 0.5), 0, 10, 1.08, -8)
