// Counts the pixels of a Width x Height grid at which the drawing matches the picture.
#pragma kernel CSCompareImages

precision highp float;

layout(local_size_x = 8, local_size_y = 8, local_size_z = 1) in;

uniform highp sampler2D SourceTex;
uniform highp sampler2D CompareTex;
uniform float Width;
uniform float Height;
uniform float OffsetX;
uniform float OffsetY;
uniform vec4 Tolerance;

layout(std430, binding = 0) buffer dif {
    int matches;
};

// For debugging. Nothing is written while no images are bound.
uniform vec4 SameColour;
uniform vec4 DifferenceColour;
layout(rgba8, binding = 0) writeonly uniform highp image2D USER_DRAWING;
layout(rgba8, binding = 1) writeonly uniform highp image2D DIFFERENCE;

void CSCompareImages() {
    ivec2 pixel = ivec2(gl_GlobalInvocationID.xy);
    vec2 place = (vec2(pixel) + 0.5) / vec2(Width, Height);
    vec4 wanted = textureLod(SourceTex, place + vec2(OffsetX, OffsetY), 0.0);
    vec4 drawn = textureLod(CompareTex, place, 0.0);

    bool isSame = all(lessThan(abs(wanted.rgb - drawn.rgb), Tolerance.rgb));
    if (isSame) {
        atomicAdd(matches, 1);
    }
    imageStore(USER_DRAWING, pixel, drawn);
    imageStore(DIFFERENCE, pixel, isSame ? SameColour : DifferenceColour);
}
