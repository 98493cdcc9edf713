// Gravitation and Coulomb force between objects, two or four pairs at a time in vector
// registers. Each pair term is the scalar loop's operations in the scalar loop's order (IEEE
// division and square root are exact in vector form too), and the terms are added to the
// force one by one in the order of the objects, so every sum is bit for bit the loop's.
#pragma once

#include <cstdint>

#include "kinemo/world/world.h"

// The offsets and distances from the object being stepped to every object, kept from the
// gravitation pass for the Coulomb pass of the same force evaluation: nothing between the
// two moves an object. Room for the padding lanes of the last group.
struct PairDistances {
    int count = -1;  // objects covered; -1 while nothing is kept
    alignas(32) double dx[kMaxObj + 3];
    alignas(32) double dy[kMaxObj + 3];
    alignas(32) double r[kMaxObj + 3];
};

// o.f += the attraction of objects[0..n) except objects[self] (o itself), as
// add_gravitation makes it pair by pair. Fills keep when given.
void pair_gravitation(PairPath path, const S_OBJ* objects, int n, int self, double G, S_OBJ& o,
                      PairDistances* keep);
// o.f -= the Coulomb force of objects[0..n), o itself included (its distance 0 fails the
// guard). Takes the distances from kept when it covers the n objects.
void pair_coulomb(PairPath path, const S_OBJ* objects, int n, double k, S_OBJ& o,
                  const PairDistances* kept);

// Bit j set for each object j among objects[0..n) (n at most 64) that `others` names and that
// touches or overlaps a ball of the given radius at (x, y), by the step's collision test: both
// offsets within the sum of the radii, and the squared distance within its square.
std::uint64_t ball_contacts(PairPath path, const S_OBJ* objects, int n, double x, double y,
                            double radius, std::uint64_t others);
