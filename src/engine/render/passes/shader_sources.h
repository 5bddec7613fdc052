/*
 * Holds the GLSL for surfaces, water, sky and sprites. Each of these texts builds on kCommon,
 * which has to come before it, and VERTEX_STAGE selects which half is compiled. Macros such as
 * SKINNED, FOGGED or TEXTURED cut features in or out at compile time, and VARYING and
 * BONES_ROW_LENGTH must also be defined ahead of the text. uParameters means something different
 * in each source, so the vectors given to Shaders::Use must follow the order of that source's
 * macros.
 */
#pragma once

/// Each source holds both stages. Colours are as on screen, and what blends is premultiplied.
namespace glsl {

// The View block is std140 and made of mat4 and vec4 alone, so it has no padding, but whatever
// fills it must keep the same order and sizes. aWorld takes locations 6 to 8, one for each row,
// which is why the tint sits at 9; holding rows, it is multiplied from the right, as in aPosition
// * aWorld. ToEye points from the place to the eye in perspective; when orthographic, where
// uForward.w is 1, it gives the same vector everywhere, 60 units against the view direction.
inline constexpr const char* kCommon = R"(
struct Spot {
  vec4 place;  // w: 1 / range
  vec4 aim;    // dotted with (direction, 1): 0 at the cone's edge, 1 on its axis
  vec4 color;
};
layout(std140) uniform View {
  mat4 uViewProjection;
  vec4 uEye;      // w: seconds
  vec4 uForward;  // w: 1 when orthographic
  vec4 uTowardsSun;
  vec4 uSunColor;
  vec4 uAmbient;
  vec4 uFogColor;
  vec4 uFogRamp;        // dotted with a point: 0 at the fog's start, 1 at its end
  vec4 uSeaColor;       // w: its level
  vec4 uSeaArea;        // centre and half size
  vec4 uCausticsColor;  // w: the projector's height
  vec4 uCausticsMap;    // offset, tiles a unit, share of the second picture
  Spot uSpots[2];
};
uniform sampler2D uTexture;

#define SATURATE(x) clamp(x, 0.0, 1.0)

#if VERTEX_STAGE
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
layout(location = 6) in mat3x4 aWorld;  // rows
layout(location = 9) in vec4 aTint;
layout(location = 10) in float aFirstBone;

vec3 ToEye(vec3 world) { return mix(uEye.xyz - world, -uForward.xyz * 60.0, uForward.w); }
#else
out vec4 oColor;
#endif
)";

// The lighting is worked out for each vertex as ramps that run past 0 and 1. A pixel only clamps them, which gives
// crisp bands for the price of an interpolation.
inline constexpr const char* kSurface = R"(
uniform vec4 uParameters[3];
#define EMISSION uParameters[0].rgb
#define COVERS uParameters[0].a
#define UV_OFFSET uParameters[1].xy
#define TEXTURE_BLEND uParameters[1].z
#define SWAY uParameters[2].x
#define SWAY_FOOT uParameters[2].y
#define SWAY_PER_HEIGHT uParameters[2].z

VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING float vSunward;
VARYING vec2 vShine;  // rim, glint
VARYING float vFog;
VARYING float vDepthInSea;
VARYING vec3 vCaustics;  // uv, strength
VARYING vec3 vWorld;

#if VERTEX_STAGE
uniform highp sampler2D uBones;

mat3x4 Bone(float joint) {
  int first = int(aFirstBone + joint * 255.0 + 0.5) * 3;
  ivec2 at = ivec2(first % BONES_ROW_LENGTH, first / BONES_ROW_LENGTH);
  return mat3x4(texelFetch(uBones, at, 0), texelFetch(uBones, at + ivec2(1, 0), 0),
                texelFetch(uBones, at + ivec2(2, 0), 0));
}

void main() {
  mat3x4 toWorld = aWorld;
#if FOUR_BONES
  toWorld = Bone(aJoints.x) * (1.0 - aWeights.y - aWeights.z - aWeights.w) + Bone(aJoints.y) * aWeights.y +
            Bone(aJoints.z) * aWeights.z + Bone(aJoints.w) * aWeights.w;
#elif SKINNED
  toWorld = Bone(aJoints.x) * (1.0 - aWeights.y) + Bone(aJoints.y) * aWeights.y;
#endif
  vec3 world = aPosition * toWorld;
  float seconds = uEye.w;
#if SWAYS
  float height = (aPosition.y - SWAY_FOOT) * SWAY_PER_HEIGHT;
  world.xz += SWAY * height * sin(seconds * vec2(1.3, 0.9) + world.zx * 0.15 - world.y * 0.3) * vec2(1.0, 0.5);
#endif
  gl_Position = uViewProjection * vec4(world, 1.0);
  vColor = aColor * aTint;
  vUv = aUv + UV_OFFSET;
  vFog = dot(uFogRamp, vec4(world, 1.0));
  vWorld = world;

  vec3 normal = normalize(vec4(aNormal, 0.0) * toWorld);
  vec3 toEye = normalize(ToEye(world));
  vSunward = dot(normal, uTowardsSun.xyz);
  vShine = vec2((0.42 - dot(normal, toEye)) * 3.5 + min(normal.y + 0.3, 0.0),
                (dot(normal, normalize(toEye + uTowardsSun.xyz)) - 0.975) * 70.0);

  vec2 outside = abs(world.xz - uSeaArea.xy) - uSeaArea.zw;
  float lapping = 0.05 * sin(seconds * 1.7 + (world.x + world.z) * 0.3);
  vDepthInSea = uSeaColor.w - world.y + lapping - max(max(outside.x, outside.y), 0.0) * 100.0;

  vec2 wander = 0.035 * sin(seconds * vec2(1.1, 0.8) + world.zx * 0.23);
  vCaustics = vec3(world.xz * uCausticsMap.z + uCausticsMap.xy + wander,
                   SATURATE(uCausticsColor.w - world.y) * SATURATE(normal.y * 1.2 + 0.1));
}
#else
uniform sampler2D uSecondTexture;
uniform sampler2D uCaustics;
uniform sampler2D uSecondCaustics;

vec3 SpotLight(Spot spot) {
  vec3 ray = vWorld - spot.place.xyz;
  float reach = length(ray);
  return spot.color.rgb * SATURATE(dot(spot.aim, vec4(ray / reach, 1.0)) * 3.0) *
         SATURATE(3.0 - 3.0 * reach * spot.place.w);
}

void main() {
  vec3 color = vColor.rgb;
  float alpha = vColor.a;
  float coverage = 1.0;
#if TEXTURED
  vec4 texel = texture(uTexture, vUv);
#if TWO_TEXTURES
  texel = mix(texel, texture(uSecondTexture, vUv), TEXTURE_BLEND);
#endif
  color *= texel.rgb;
#if BLENDED
  coverage = texel.a;
  color /= max(coverage, 0.004);
#endif
#endif

#if LIT
  vec2 bands = SATURATE(vSunward * 7.0 - vec2(-0.3, 3.0));
  vec3 light = mix(uAmbient.rgb, uSunColor.rgb, bands.x * 0.6 + bands.y * 0.4);
#if SPOT_LIT
  light += (SpotLight(uSpots[0]) + SpotLight(uSpots[1])) * 0.4;
#endif
  color *= light;
#endif
#if GLOSSY
  vec2 shine = SATURATE(vShine);
  color += (1.0 - color) * uSunColor.rgb * (shine.x * 0.36 + shine.y * 0.4);
#endif
#if CAUSTICS
  vec3 net = texture(uCaustics, vCaustics.xy).rgb;
#if TWO_CAUSTICS
  net = mix(net, texture(uSecondCaustics, vCaustics.xy).rgb, uCausticsMap.w);
#endif
  color += net * uCausticsColor.rgb * vCaustics.z;
#endif
  color += EMISSION;

#if OVER_SEA
  // Water swallows red first.
  float depth = max(vDepthInSea, 0.0);
  color = mix(color, uSeaColor.rgb, min(depth / (depth + 4.0) * vec3(1.5, 1.0, 1.2), 1.0));
#if GLOSSY
  float foam = SATURATE(2.0 - abs(vDepthInSea - 0.06) * 20.0) * 0.7;
#else
  float foam = SATURATE(4.0 - abs(vDepthInSea - 0.14) * 20.0);
#endif
  color = mix(color, vec3(0.96, 1.0, 1.0), foam);
#endif

#if BLENDED
  alpha *= coverage;
#if FOGGED
  alpha *= 1.0 - SATURATE(vFog);
#endif
  oColor = vec4(color, COVERS) * alpha;
#else
#if FOGGED
  color = mix(color, uFogColor.rgb, SATURATE(vFog));
#endif
  oColor = vec4(color, 1.0);
#endif
}
#endif
)";

// uTexture is the water pattern, read once for the swell and once, bent by the swell, for the fine detail.
inline constexpr const char* kWater = R"(
uniform vec4 uParameters[3];
#define NEAR_COLOR uParameters[0]
#define FAR_COLOR uParameters[1]
#define UV_OFFSET uParameters[2].xy

VARYING vec4 vUvs;
VARYING vec3 vToEye;  // y is along the normal
VARYING float vFog;

#if VERTEX_STAGE
void main() {
  vec3 world = aPosition * aWorld;
  gl_Position = uViewProjection * vec4(world, 1.0);
  vFog = dot(uFogRamp, vec4(world, 1.0));

  bool isLevel = abs(normalize(vec4(aNormal, 0.0) * aWorld).y) > 0.5;
  vec2 onSurface = isLevel ? world.xz : vec2(world.x + world.z, world.y * 2.0);
  vToEye = isLevel ? ToEye(world) : ToEye(world).xzy;
  vec2 turned = onSurface * mat2(0.8, 0.6, -0.6, 0.8);
  vUvs = vec4(turned / 100.0, onSurface / 38.0) + UV_OFFSET.xyxy + fract(uEye.w * vec4(0.0125, -0.01, 0.005, 0.01));
}
#else
void main() {
  vec4 swell = texture(uTexture, vUvs.xy);
  vec4 fine = texture(uTexture, vUvs.zw + swell.gb * 0.075);

  float nearness = inversesqrt(dot(vToEye, vToEye));
  float facing = abs(vToEye.y) * nearness;
  float detail = SATURATE(facing * nearness * 330.0 - 0.15);
  float grazing = SATURATE(1.22 - facing * 1.3);

  vec4 water = mix(NEAR_COLOR, FAR_COLOR, grazing * grazing);
  water = vec4(water.rgb, 1.0) * water.a;

  float ripples = SATURATE((fine.g + swell.b - 1.0) * 12.0);
  float froth = swell.g * 0.36 - 0.14 - fine.r;
  float foam = SATURATE(froth * 20.0) * 0.34 + SATURATE(froth * 3.0 + 0.6) * 0.12;
  float glints = SATURATE((fine.a * swell.a - 0.68) * 12.0);
  water = mix(water, vec4(FAR_COLOR.rgb * vec3(0.6, 0.85, 1.0), 1.0), (1.0 - ripples) * detail * 0.16);
#if FROM_BELOW
  water = mix(water, vec4(0.75, 0.97, 1.0, 1.0), facing * 0.55);
  float white = foam + SATURATE(1.0 - fine.r * 4.5) * 0.3;
#else
  water = mix(water, vec4(0.72, 0.94, 1.0, 1.0), SATURATE(0.5 - facing * 5.0));
  float white = foam + glints;
#endif
  water = mix(water, vec4(0.9, 1.0, 1.0, 1.0), min(white, 1.0) * detail);
#if FOGGED
  water = mix(water, vec4(uFogColor.rgb, 1.0), SATURATE(vFog));
#endif
  oColor = water;
}
#endif
)";

// aPosition is a direction. uTexture is the ring of clouds.
inline constexpr const char* kSky = R"(
uniform vec4 uParameters[4];
#define ZENITH uParameters[0].rgb
#define HORIZON uParameters[1].rgb
#define GROUND uParameters[2].rgb
#define SUN uParameters[3].rgb

VARYING vec3 vColor;
VARYING vec3 vFromSun;
VARYING vec2 vUv;

#if VERTEX_STAGE
void main() {
  vec3 direction = aPosition.xyz;
  gl_Position = (uViewProjection * vec4(direction, 0.0)).xyww;
  float height = 1.0 - SATURATE(direction.y * 1.5);
  vColor = direction.y < -0.01 ? GROUND : mix(ZENITH, HORIZON, height * height);
#if FOGGED
  if (abs(direction.y) < 0.01) vColor = uFogColor.rgb;
#endif
  vFromSun = direction - uTowardsSun.xyz;
  vUv = vec2(aUv.x * 2.0 + fract(uEye.w / 400.0), 1.0 - direction.y * 1.9);
}
#else
void main() {
  float fromSun = dot(vFromSun, vFromSun);
  vec3 color = mix(vColor, SUN, min(SATURATE(4.0 - fromSun * 900.0) + 0.008 / (fromSun + 0.012), 1.0));
#if TEXTURED
  vec2 cloud = texture(uTexture, vUv).rg;
  color = mix(color, mix(mix(HORIZON, ZENITH, 0.12), vec3(1.0), cloud.g), SATURATE(cloud.r * 9.0 - 4.0) * 0.95);
#endif
  oColor = vec4(color, 1.0);
}
#endif
)";

// The positions are already in the world, since no instance matrix is applied, so whoever fills
// the vertices has to place and turn each sprite. Picture and colour are simply multiplied, alpha
// included, so both must be premultiplied for the result to be: a texel of 0.5 in all four
// channels times an opaque red gives (0.5, 0, 0, 0.5). A colour with an alpha of 0 but some red,
// green or blue left adds light without covering anything. There is no fog here, so any fading has
// to be in the vertex colour.
inline constexpr const char* kSprite = R"(
VARYING vec4 vColor;
VARYING vec2 vUv;

#if VERTEX_STAGE
void main() {
  gl_Position = uViewProjection * aPosition;
  vColor = aColor;
  vUv = aUv;
}
#else
void main() { oColor = texture(uTexture, vUv) * vColor; }
#endif
)";

}  // namespace glsl
