/*
 * Holds GLSL sources as string literals, with the text that the mesh and caster shaders share
 * spliced in by macros, which are undefined after their last use. The caster pair draws blockers
 * into the shadow map, the shadow blur softens it, and daylight() reads it back for the mesh pair.
 * An opaque mesh leaves its glow in the alpha it writes; the glow passes gather colour times alpha
 * and spread it, and the compose pass adds the result to the scene. No source states a GLSL
 * version, and some test SMALL, TEXTURED or SAMPLES, so the version and these defines have to be
 * put in front before compiling.
 */
#pragma once

/// Colours are lit as they are authored, without a linear space: it is cheap, and keeps them as saturated as they were
/// chosen.
namespace engine::gl {

/// The inputs of both shaders that draw meshes; see MeshStream.
#define VELVET_MESH_INPUTS                                                                                             \
    "layout(location = 0) in vec3 aPosition;\n"                                                                        \
    "layout(location = 1) in vec3 aNormal;\n"                                                                          \
    "layout(location = 2) in vec2 aUv;\n"                                                                              \
    "layout(location = 3) in vec4 aTint;\n"                                                                            \
    "layout(location = 4) in vec3 aFinish;\n"                                                                          \
    "layout(location = 5) in mat3x4 aToWorld;\n"                                                                       \
    "layout(location = 8) in vec4 aInstanceTint;\n"

/// Reads the ShadowMap: how much of the key light, and how much of the fill, reaches a place in it.
#define VELVET_DAYLIGHT                                                                                                \
    "uniform sampler2D uSecond;\n"                                                                                     \
    "uniform float uShadowHeight;\n"                                                                                   \
    "vec2 daylight(vec3 place) {\n"                                                                                    \
    "    vec3 map = textureLod(uSecond, place.xy, 0.0).rgb;\n"                                                         \
    "    float blocked = clamp((map.g * uShadowHeight - map.r * (place.z + 0.12)) * 2.5, 0.0, map.r);\n"               \
    "    return 1.0 - vec2(blocked, 0.5 * map.b * clamp(1.0 - place.z * 2.2, 0.0, 1.0));\n"                            \
    "}\n"

/// A software rasteriser shades whole blocks of pixels for each triangle, however small, so all that can be is lit at
/// the vertices. With SMALL defined the shadow is too.
inline constexpr const char* c_MESH_VERTEX = VELVET_MESH_INPUTS VELVET_DAYLIGHT R"(
uniform mat4 uWorldToClip, uWorldToShadow;
uniform vec4 uUvTransform, uTint;
uniform vec3 uToKey, uToEye, uHalfway, uKey, uSky, uGround, uRim;
uniform float uIsOpaque;
// At the centroid: read beyond the edge of a thin triangle, colours overshoot and outlines sparkle.
centroid out vec4 vFill;   // the colour in shadow, and the alpha to write
centroid out vec4 vKey;    // what the key light adds, and how far the surface depends on light
out vec3 vShine;  // the normal's offset from the highlight's centre, and the highlight's strength
out vec3 vPlace;  // in the shadow map, and the height
out vec2 vUv;

const float NORMAL_OFFSET = 0.1;  // keeps a surface out of its own blurred shadow
const float RICHNESS = 0.26;      // shade deepens a colour, where it would turn yellow to brown
const float HIGHLIGHT_RADIUS = 0.36;
const float NEON_CORE = 0.3;      // a tube is whiter where it faces the eye

void main() {
    vec3 position = vec4(aPosition, 1.0) * aToWorld;
    vec3 normal = normalize(vec4(aNormal, 0.0) * aToWorld);
    vec4 paint = aTint * aInstanceTint * uTint;
    float gloss = aFinish.x, lit = 1.0 - aFinish.y, glow = aFinish.z;
    gl_Position = uWorldToClip * vec4(position, 1.0);

    float facing = max(dot(normal, uToEye), 0.0);
    float rim = pow(1.0 - min(facing, 0.999), 2.5) * clamp(normal.y + 0.5, 0.0, 1.0);
    vec3 bounce = (paint.rgb - min(paint.r, min(paint.g, paint.b))) * RICHNESS;
    vec3 fill = paint.rgb * (mix(uGround, uSky, normal.y * 0.5 + 0.5) + bounce * 0.3 + rim * 0.4) + uRim * rim;
    float towardsKey = clamp(dot(normal, uToKey) * 0.85 + 0.2, 0.0, 1.0);
    vec3 key = paint.rgb * (max(uKey - bounce, 0.0) * towardsKey + bounce * 0.7);
    vec3 emitted = mix(paint.rgb, vec3(1.0), NEON_CORE * glow * glow * facing * facing * facing);
    vFill = vec4(mix(emitted, fill, lit) * paint.a, mix(paint.a, glow, uIsOpaque));
    vKey = vec4(key * lit * paint.a, lit);

    vec3 across = normalize(vec3(uHalfway.z + 0.0001, 0.0, -uHalfway.x));
    vec2 offset = vec2(dot(normal, across), dot(normal, cross(uHalfway, across))) / HIGHLIGHT_RADIUS;
    vShine = vec3(offset, gloss * lit * 0.5 * step(0.0, dot(normal, uHalfway)));

    vec3 probe = position + vec3(normal.x, 0.0, normal.z) * NORMAL_OFFSET;
    vPlace = vec3((uWorldToShadow * vec4(probe, 1.0)).xy, position.y);
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#ifdef SMALL
    vec2 light = daylight(vPlace);
    vFill.rgb = vFill.rgb * mix(1.0, light.y, lit) + vKey.rgb * light.x;
    vShine.z *= light.x;
#endif
})";

// The vertex stage sends the colour in shadow and the key light's share apart, so that the shadow
// can be weighed here for each pixel. With SMALL it has joined them already, so both stages need
// the same define, or the key light is added twice or not at all. vShine.xy counts in highlight
// radii: an offset of 0.5 gives (1 - 0.25) squared, about 0.56, and from 1 outwards nothing. With
// uIsOpaque at 1 the texel's alpha cannot lower the glow kept in the output's alpha, and only
// masks the highlight. That is added last, so the texture does not tint it.
inline constexpr const char* c_MESH_FRAGMENT = VELVET_DAYLIGHT R"(
uniform sampler2D uImage;
uniform float uIsOpaque;
centroid in vec4 vFill, vKey;
in vec3 vShine, vPlace;
in vec2 vUv;
out vec4 oColor;

void main() {
    oColor = vFill;
    float shine = max(1.0 - dot(vShine.xy, vShine.xy), 0.0);
    vec2 sweep = fwidth(vShine.xy);  // a highlight narrower than a pixel would flicker
    shine *= shine * vShine.z * clamp(1.3 - 0.7 * (sweep.x + sweep.y), 0.0, 1.0);
#ifndef SMALL
    vec2 light = daylight(vPlace);
    oColor.rgb = vFill.rgb * mix(1.0, light.y, vKey.w) + vKey.rgb * light.x;
    shine *= light.x;
#endif
#ifdef TEXTURED
    vec4 texel = texture(uImage, vUv);
    oColor *= vec4(texel.rgb, max(texel.a, uIsOpaque));
    shine *= texel.a;
#endif
    oColor.rgb += shine;
})";

#undef VELVET_DAYLIGHT

// Flattens a mesh onto the map: uWorldToShadow gives coordinates from 0 to 1, which are stretched
// to clip space, so 0.25 becomes -0.5. Depth is the same for every vertex and could not sort
// anything; the height travels on as a varying instead. The inputs are those of the mesh shader,
// though only two are read, so MeshStream can feed both programs with one vertex layout. aToWorld
// holds the rows of the transform as its columns, hence the vector stands on the left; it fills
// locations 5 to 7, which is why the next input is at 8.
inline constexpr const char* c_CASTER_VERTEX = VELVET_MESH_INPUTS R"(
uniform mat4 uWorldToShadow;
out float vHeight;

void main() {
    vec3 position = vec4(aPosition, 1.0) * aToWorld;
    gl_Position = vec4((uWorldToShadow * vec4(position, 1.0)).xy * 2.0 - 1.0, 0.0, 1.0);
    vHeight = position.y;
})";

#undef VELVET_MESH_INPUTS

// Parts below 0.06 write zeros, which change nothing under the GL_MAX blending of
// ShadowMap::castInto. At height 2 with uShadowHeight 8 the result is red 1, green 0.25 and blue
// 0.8, as the occlusion fades from 1 to 0.6 between 1.6 and 2.4. Green has to be zero wherever red
// is, so that the blur thins both alike and green over red still gives the blocker's height. If
// both are halved at an edge, daylight() gets 0.125 * 8 - 0.5 * 0.12 = 0.94 on the ground and
// blocks the full 0.5, but at height 2 it gets -0.06 and blocks nothing.
inline constexpr const char* c_CASTER_FRAGMENT = R"(
uniform float uShadowHeight;
in float vHeight;
out vec4 oColor;

void main() {
    float isCaster = step(0.06, vHeight);
    float occlusion = smoothstep(0.06, 0.3, vHeight) * (1.0 - 0.4 * smoothstep(1.6, 2.4, vHeight));
    oColor = vec4(isCaster, isCaster * vHeight / uShadowHeight, occlusion, 0.0);
})";

// The tint's colour is multiplied by its alpha here, once for each vertex: (1, 0.5, 0, 0.5) leaves
// as (0.5, 0.25, 0, 0.5). The fragment stage can then fade a pixel by scaling all four channels
// alike. vStyle is flat, so a triangle takes it from a single vertex, and all three should carry
// the same style. Since style and edge are vertex data and not uniforms, images and letters of
// different looks can share a draw call as long as they use the same texture.
inline constexpr const char* c_FLAT_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec2 aEdge;
layout(location = 4) in vec4 aStyle;
uniform mat4 uWorldToClip;
out vec4 vUvEdge, vTint;
flat out vec4 vStyle;

void main() {
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
    vUvEdge = vec4(aUv, aEdge);
    vTint = vec4(aTint.rgb * aTint.a, aTint.a);
    vStyle = aStyle;
})";

// Works out both an image and a letter, then picks one by vStyle.y; the derivatives and the
// texture read thus stay outside any branch, where they are well defined. For a letter the mean of
// the four channels is the distance, with 0.5 on the outline. If it changes by 0.1 per pixel and
// softness is 0, coverage runs from 0 at -0.05 to 1 at 0.05; an outline width of 0.1 moves that
// ramp outwards by 0.1. The lower limit of 0.001 prevents a division by zero where the field is
// even. The last factor fades the shape's rim: with vUvEdge.w at 10, a z of 9.5 gives half, and 10
// nothing.
inline constexpr const char* c_FLAT_FRAGMENT = R"(
uniform sampler2D uImage;
in vec4 vUvEdge, vTint;
flat in vec4 vStyle;  // desaturation, is a distance field, outline width, softness
out vec4 oColor;

const float SHARPEN = -0.4;  // prefers the larger of two levels of detail

void main() {
    vec4 texel = texture(uImage, vUvEdge.xy, SHARPEN);
    vec4 image = vec4(mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), vStyle.x), texel.a) * vTint;

    float inside = dot(texel, vec4(0.25)) - 0.5;
    float perPixel = max(length(vec2(dFdx(inside), dFdy(inside))) * 1.1, 0.001);
    vec4 letter = vTint * clamp((inside + vStyle.z) / (perPixel + vStyle.w) + 0.5, 0.0, 1.0);

    oColor = (vStyle.y > 0.5 ? letter : image) * clamp(vUvEdge.w - abs(vUvEdge.z), 0.0, 1.0);
})";

/// One triangle that covers the target.
inline constexpr const char* c_COVER_VERTEX = R"(
out vec2 vUv;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
})";

/// `uFromTarget` takes the target's coordinates to the source's: a scale, then an offset.
inline constexpr const char* c_SHADOW_BLUR_FRAGMENT = R"(
uniform sampler2D uImage;
uniform vec2 uShadowStep, uOcclusionStep;
uniform vec4 uFromTarget;
in vec2 vUv;
out vec4 oColor;

vec3 tap(float steps) {
    vec2 uv = vUv * uFromTarget.xy + uFromTarget.zw;
    return vec3(texture(uImage, uv + uShadowStep * steps).rg, texture(uImage, uv + uOcclusionStep * steps).b);
}

void main() {
    vec3 sum = tap(0.0) * 0.24 + (tap(-1.0) + tap(1.0)) * 0.2 + (tap(-2.0) + tap(2.0)) * 0.125 + (tap(-3.0) + tap(3.0)) * 0.055;
    oColor = vec4(sum, 0.0);
})";

/// With SAMPLES the scene is multisampled, and read as a linear filter would read it from the first sample of each
/// pixel: the glow is blurred far beyond what the other samples add.
inline constexpr const char* c_GLOW_GATHER_FRAGMENT = R"(
uniform vec2 uStep;
in vec2 vUv;
out vec4 oColor;

#ifdef SAMPLES
uniform sampler2DMS uImage;
vec4 filtered(vec2 uv) {
    ivec2 last = textureSize(uImage) - 1;
    vec2 place = uv * vec2(last + 1) - 0.5;
    ivec2 corner = ivec2(floor(place));
    vec2 part = place - floor(place);
    vec4 texel[4];
    for (int i = 0; i < 4; ++i)
        texel[i] = texelFetch(uImage, clamp(corner + ivec2(i & 1, i >> 1), ivec2(0), last), 0);
    return mix(mix(texel[0], texel[1], part.x), mix(texel[2], texel[3], part.x), part.y);
}
#else
uniform sampler2D uImage;
vec4 filtered(vec2 uv) { return texture(uImage, uv); }
#endif

vec3 tap(float x, float y) {
    vec4 texel = filtered(vUv + uStep * vec2(x, y));
    return texel.rgb * texel.a;
}

void main() {
    oColor = vec4((tap(-1.0, -1.0) + tap(1.0, -1.0) + tap(-1.0, 1.0) + tap(1.0, 1.0)) * 0.25, 0.0);
})";

/// A peak with long tails: a bright core and a wide halo from one blur. Each tap falls between two texels.
inline constexpr const char* c_GLOW_BLUR_FRAGMENT = R"(
uniform sampler2D uImage;
uniform vec2 uStep;
in vec2 vUv;
out vec4 oColor;

vec3 pair(float steps) { return texture(uImage, vUv - uStep * steps).rgb + texture(uImage, vUv + uStep * steps).rgb; }

void main() {
    oColor = vec4(pair(0.6) * 0.26 + pair(2.4) * 0.14 + pair(4.4) * 0.07 + pair(6.4) * 0.03, 0.0);
})";

/// With SAMPLES the scene is multisampled, and its samples are averaged here in the place of a resolve of their own.
inline constexpr const char* c_COMPOSE_FRAGMENT = R"(
uniform sampler2D uSecond;
uniform float uBloom, uVignette;
in vec2 vUv;
out vec4 oColor;

#ifdef SAMPLES
uniform sampler2DMS uImage;
vec3 sceneAt(ivec2 pixel) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < SAMPLES; ++i)
        sum += texelFetch(uImage, pixel, i).rgb;
    return sum / float(SAMPLES);
}
#else
uniform sampler2D uImage;
vec3 sceneAt(ivec2 pixel) { return texelFetch(uImage, pixel, 0).rgb; }
#endif

void main() {
    vec3 scene = sceneAt(ivec2(gl_FragCoord.xy));
    // Compressed, so that a thin tube has a halo and a whole screen does not blind.
    vec3 glow = texture(uSecond, vUv).rgb * (uBloom * 3.5);
    glow /= 1.0 + 1.25 * max(glow.r, max(glow.g, glow.b));
    vec2 fromCentre = vUv - 0.5;
    float shade = 1.0 - uVignette * 2.0 * dot(fromCentre, fromCentre);
    oColor = vec4((scene + glow * (1.0 - 0.65 * scene)) * shade, 1.0);
})";

}  // namespace engine::gl
