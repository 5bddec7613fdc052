"""How people move. A stance places the body; a gesture moves its limbs. A positive x turn tips a bone's top forward."""

from toy import Clip, Pose, wave


def both(t, lag, limbs):
    """Poses both sides from `limbs(t)`, which describes the left; the right is its mirror image, `lag` cycles on."""
    left = {f"{name}.L": turn for name, turn in limbs(t).items()}
    return left | {f"{name}.R": (x, -y, -z) for name, (x, y, z) in limbs(t + lag).items()}


def clip(seconds, *layers):
    """Later layers replace the bones of earlier ones."""
    return Clip(seconds, lambda t: {bone: pose for layer in layers for bone, pose in layer(t).items()})


def afloat(t):
    return {"root": Pose((3 * wave(t, 0.25), 4 * wave(t), 0), (0, 0, 0.06 * wave(t, 0.1)))}


def flail(t):
    arms = both(
        t, 0.25, lambda t: dict(arm=(0, -78 + 26 * wave(t, 0, 2), -10), forearm=(0, -15 + 25 * wave(t, 0.2, 2), 0))
    )
    return arms | {"head": (-18, 0, 28 * wave(t))}


def kick(t):
    return both(t, 0.25, lambda t: dict(leg=(26 * wave(t, 0, 2), -8, 0), shin=(28 + 26 * wave(t, 0.2, 2), 0, 0)))


def crawl(t):
    arms = both(t, 0.5, lambda t: dict(arm=(360 * t - 180, 0, 0), forearm=(-15, 0, 0)))
    return arms | {"hips": Pose((78, 10 * wave(t), 0), (0, 0.4, -0.85)), "head": (-72, 0, -10 * wave(t))}


def breaststroke(t):
    arms = both(t, 0, lambda t: dict(arm=(0, -75 + 48 * wave(t), -12), forearm=(0, -20 - 20 * wave(t, 0.25), 0)))
    return arms | {"hips": Pose((76 + 4 * wave(t), 0, 0), (0, 0.4, -0.85)), "head": (-76, 0, 0)}


def scramble(t):
    return crawl(t) | {"head": (-84, 0, 30 * wave(t))}


def tread(t):
    arms = both(t, 0.2, lambda t: dict(arm=(0, -52 + 7 * wave(t), -20), forearm=(-25, 0, 0)))
    return arms | {"hips": Pose((-10, 0, 0), (0, 0, -1)), "head": (-14, 6 * wave(t), 16 * wave(t, 0.3))}


def surf(t):
    legs = both(t, 0, lambda t: dict(leg=(-32, -24, 0), shin=(48, 16, 0)))
    arms = both(t, 0.5, lambda t: dict(arm=(0, -55 + 14 * wave(t), 0), forearm=(-18, 0, 0)))
    body = {"hips": Pose((8, 0, -58), (0, 0.2, 0.03)), "chest": (8, 6 * wave(t), 14), "head": (-18, 0, 36)}
    return legs | arms | body | {"root": Pose((-4, 8 * wave(t), 5 * wave(t, 0.25)), (0, 0, 0.1))}


def lounge(t):
    legs = both(t, 0.5, lambda t: dict(leg=(-48, -10, 0), shin=(40 + 16 * wave(t), 0, 0)))
    arms = both(t, 0.5, lambda t: dict(arm=(10 * wave(t), -48, 0), forearm=(0, 10, 0)))
    return legs | arms | {"hips": Pose((-48, 0, 0), (0, -0.1, -0.4)), "head": (16, 0, 10 * wave(t))}


def ride(t):
    limbs = both(t, 0, lambda t: dict(leg=(-62, -30, 0), shin=(70, 0, 0), arm=(-72, 0, -14), forearm=(-12, 0, 0)))
    return limbs | {"hips": Pose((10, 0, 0), (0, 0.45, 0.1)), "head": (-16, 0, 20 * wave(t))}


def stand(t):
    arms = both(t, 0, lambda t: dict(arm=(0, -3 * wave(t), 0), forearm=(-18, 0, 0)))
    return arms | {"chest": (2 * wave(t), 0, 0), "head": (-4, 3 * wave(t), 12 * wave(t, 0.25))}


def walk(t):
    def limbs(t):
        return dict(
            leg=(-32 * wave(t), 0, 0),
            shin=(24 + 24 * wave(t, 0.75), 0, 0),
            arm=(34 * wave(t), 0, 0),
            forearm=(-28, 0, 0),
        )

    return both(t, 0.5, limbs) | {"hips": Pose((4, 0, 6 * wave(t)), (0, 0, 0.04 * wave(t, 0.75, 2)))}


def cheer(t):
    hop = max(0, wave(t))
    limbs = dict(
        arm=(0, -80 - 22 * wave(t), -12), forearm=(0, -20, 0), leg=(-14 * hop, -12 * hop, 0), shin=(50 * hop, 0, 0)
    )
    return both(t, 0, lambda t: limbs) | {"hips": Pose(move=(0, 0, 0.55 * hop)), "head": (-12 * hop, 0, 0)}


def dance(t):
    arms = both(
        t, 0.5, lambda t: dict(arm=(-20, -60 - 45 * wave(t), 0), forearm=(-55, 0, 0), leg=(-14 - 14 * wave(t), -5, 0))
    )
    return arms | {
        "hips": Pose((0, 7 * wave(t), 18 * wave(t)), (0.12 * wave(t), 0, 0)),
        "head": (8 * wave(t, 0, 2), 0, 0),
    }


def sprawl(t):
    return both(t, 0.25, lambda t: dict(leg=(30 * wave(t, 0, 2), -32, 0), shin=(35 + 25 * wave(t, 0.2, 2), 0, 0)))


def aim(t):
    arms = {"arm.R": (-70, 0, 10), "forearm.R": (-55, 0, 0), "arm.L": (-80, 0, -55), "forearm.L": (-25, 0, 0)}
    return both(t, 0, lambda t: dict(leg=(0, -12, 0))) | arms | {"chest": (1.5 * wave(t), 0, 0)}


def recoil(t):
    jolt = min(t * 6, 1.2 * (1 - t))
    return {"chest": (-24 * jolt, 0, 0), "hips": Pose(move=(0, 0.2 * jolt, 0))}


def baste(t):
    return {"arm.R": (-62 + 18 * wave(t), 0, 14 * wave(t, 0.25)), "forearm.R": (-35 + 18 * wave(t, 0.1), 0, 0)}
