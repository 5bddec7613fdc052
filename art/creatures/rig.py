"""The skeleton that all creatures share, and their four clips."""

from math import degrees, radians

import numpy as np
from mathutils import Quaternion
from toy import Clip, Pose, keyed, wave

# Each joint's y, and its share in degrees of the swimming wave.
TAIL_JOINTS = {"spine1": (0, 9), "spine2": (0.85, 12), "spine3": (1.7, 15), "tail": (2.45, 18)}
MIRROR = np.array([-1, 1, 1])


def bones(body):
    def centre(y):
        return 0, y, float(body.section(y)[2])

    joints = {"body": (None, (0, -0.5, 0)), "head": ("body", centre(-0.9)), "jaw": ("head", body.hinge)}
    for parent, (name, (y, _)) in zip(["body", *TAIL_JOINTS], TAIL_JOINTS.items()):
        joints[name] = parent, centre(y)
    for name, parent, head in (
        ("fin", "body", body.point(-0.7, 1.9)),
        ("hind", "spine2", body.point(1.2, 2.1)),
        ("lid", "head", body.eye),
    ):
        joints[name + ".L"], joints[name + ".R"] = (parent, head), (parent, head * MIRROR)
    return joints


def clips(body):
    plan = body.plan

    def pose(t, effort, jaw, blink=0.0, rear=0.0, curl=0.0, cycles=1, **whole):
        """Swims with some effort; `rear` throws the head back and `curl` lets the tail droop."""

        def bend(angle, pitch=0.0):
            angle *= effort * plan.sway
            return (angle * 0.75 + pitch, 0, 0) if plan.porpoises else (pitch, 0, angle)

        poses = {"body": Pose(**{"turn": bend(3 * wave(t, 0, cycles)), **whole}), "jaw": (jaw, 0, 0)}
        poses["head"] = bend(-5 * wave(t, -0.05, cycles), -rear)
        for index, (name, (_, swing)) in enumerate(TAIL_JOINTS.items()):
            poses[name] = bend(swing * wave(t, 0.13 * (index + 1), cycles), -curl)

        flap = (4 + 6 * effort) * plan.flap
        closing = Quaternion(body.lid_axis(), radians(blink * (plan.eye.open + 49))).to_euler()
        sides = {"fin": (0, flap * wave(t, 0.2, cycles) + curl * 2, 0), "hind": (0, flap * wave(t, 0.55, cycles), 0)}
        for name, turn in {**sides, "lid": [degrees(angle) for angle in closing]}.items():
            poses[name + ".L"], poses[name + ".R"] = turn, turn * -MIRROR
        return poses

    def idle(t):
        blink = keyed(t, {0.68: 0, 0.72: 1, 0.76: 0})
        return pose(t, 0.45, 2.5 * wave(t, 0.1), blink, cycles=2, move=(0, 0, 0.08 * wave(t)))

    def walk(t):
        return pose(t, 1, 2 * wave(t))

    def attack(t):
        jaw = keyed(t, {0: 0, 0.33: 32, 0.5: 34, 0.64: -plan.mouth.gape * 0.5, 0.8: -plan.mouth.gape * 0.42, 1: 0})
        lunge = keyed(t, {0: 0, 0.3: 0.3, 0.62: -0.6, 1: 0})
        rear = keyed(t, {0: 0, 0.4: 19, 0.64: -5, 1: 0})
        return pose(t + 0.5, 1, jaw, keyed(t, {0.5: 0, 0.66: 0.4, 1: 0}), rear, move=(0, lunge, 0))

    def die(t):
        """Stays upright but for a list, as the arena rolls the dead over itself."""
        limp = keyed(t, {0.15: 0, 0.8: 1})
        jaw = keyed(t, {0: 0, 0.15: 30, 0.8: 14})
        rear = keyed(t, {0: 0, 0.15: 16, 0.8: -10})
        return pose(t, 1.4 * (1 - limp), jaw, limp, rear, 9 * limp, 3, turn=(0, 24 * limp, 0), move=(0, 0, -0.3 * limp))

    return {"idle": Clip(3, idle, 26), "wlk": Clip(0.8, walk), "atk": Clip(0.55, attack, 15), "die": Clip(1.1, die, 21)}
