"""Writes each creature's model, walk clip, skins and pictures, and the skeleton."""

from body import Body
from plans import PLANS
from rig import bones, clips
from roster import ROSTER
from skeleton import skeleton
from skins import AGES, skin
from toy import Model, Node, asset, join, save, wanted
from toy.render import icon, save_png

TRIANGLE_BUDGET = 3000
PORTRAIT_SUN = (-0.5, -0.72, 0.48)


def export_creature(creature):
    body, stem = Body(PLANS[creature.plan]), f"Animal/{creature.id}/{creature.id}"
    shape = join([body.trunk(), body.eyes(), *(part(body) for part in body.plan.parts)])
    mouth = Node("mouth", at=(0, body.chin, float(body.lip_height(body.chin)) - 0.15))
    joints, moves, model = bones(body), clips(body), asset(stem + ".glb")
    triangles = save(Model(shape, [mouth], joints, moves), model)
    save(
        Model(bones=joints, clips={"wlk": moves["wlk"]}),
        asset(f"Animal/Animations/{creature.id}/{creature.id}@wlk.glb"),
    )

    for age in AGES:
        save_png(skin(creature, body, age, 512 if creature is ROSTER[0] else 256), asset(f"{stem}{age}.png"))

    look = dict(skin=asset(stem + "b.png"), sun=PORTRAIT_SUN, outline=4)
    icon(
        model,
        asset(f"Animal/Icon/i{creature.id}.png"),
        yaw=-body.plan.yaw,
        pitch=body.plan.pitch,
        clip="atk",
        t=0.11,
        **look,
    )
    icon(
        model,
        asset(f"Animal/FrontFace/pi{creature.id}b.png"),
        yaw=-body.plan.yaw * 0.4,
        pitch=body.plan.pitch - 3,
        clip="idle",
        t=0.3,
        **look,
    )
    print(f"{stem}: {triangles} triangles" + (" - over the budget" if triangles > TRIANGLE_BUDGET else ""))


CREATURES = {str(creature.id): creature for creature in ROSTER}
for name in wanted([*CREATURES, "Skeleton"]):
    if name in CREATURES:
        export_creature(CREATURES[name])
    else:
        print(f"Animal/Skeleton: {save(skeleton(), asset('Animal/Skeleton.glb'))} triangles")
