#pragma once

#include <vector>

#include "content/kit/model.h"
#include "content/kit/palette.h"

// The shapes that recipes are made of. Each picks as few triangles as still look round at its size; `sides`
// overrides that.

// While one lasts, round shapes take about half as many sides (thin ones four), rounded corners one step, rounded boxes
// and plates none, and strewn bits are half as many: the plainer forms that the lowest quality level draws. Shapes
// given fewer than eight sides keep them. Where that is not plain enough, a recipe asks `Active` and puts itself
// together more simply.
class PlainShapes {
public:
    static bool Active();

    PlainShapes();
    ~PlainShapes();
    PlainShapes(const PlainShapes&) = delete;
    PlainShapes& operator=(const PlainShapes&) = delete;
};

// Standing on the origin.
Model Box(Vec3 size, Color color);
Model RoundedBox(Vec3 size, Color color, float radius = 0.05f);
// A board with rounded corners and a softened edge: table tops, trays, rugs.
Model Slab(Vec3 size, Color color, float cornerRadius);
Model Cylinder(float radius, float height, Color color, int sides = 0);
// A cylinder whose rims are rounded as far as they go: patties, cushions, tyres.
Model Puck(float radius, float height, Color color, int sides = 0);
Model Cone(float bottomRadius, float topRadius, float height, Color color, int sides = 0);
Model Dome(float radius, float height, Color color, int sides = 0);
// Spins an outline of (radius, height) points, listed from the bottom outwards and up. Sharp bends stay sharp.
Model Lathe(const std::vector<Vec2>& outline, Color color, int sides = 0);

// Centred on the origin.
Model Sphere(float radius, Color color, int sides = 0);
Model Ellipsoid(Vec3 radii, Color color, int sides = 0);
// Lies flat. Less than a full turn gives an open arc centred on +z.
Model Torus(float radius, float thickness, Color color, float degrees = 360);
// Flat, facing up, and seen from above only.
Model Disc(float radius, Color color, int sides = 0);
Model Tile(float width, float depth, Color color);

// Between two points: with round ends, and with flat ones.
Model Capsule(Vec3 from, Vec3 to, float radius, Color color);
Model Rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 0);

// Upright, facing +z, with their backs on the plane z = 0: things to put on a front.
Model Plate(float width, float height, Color color, float cornerRadius = 0.04f, float depth = 0.03f);
Model Knob(float radius, Color color, float depth = 0.03f);
// Gives depth to an outline of (x, y) points, every one of which can be seen from the origin.
Model Prism(const std::vector<Vec2>& outline, float depth, Color color);
Model Star(float radius, float depth, Color color);
Model Heart(float radius, float depth, Color color);

// Copies of a bit strewn evenly over a dome, taking the colours in turn: seeds, sprinkles, toppings.
Model Strewn(const Model& bit, int count, float radius, float height, const std::vector<Color>& colors);
