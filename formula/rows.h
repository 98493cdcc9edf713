#pragma once
// Rows of a node's runs: the runs that share a run's top and bottom belong to its position,
// and the templates' layouts move them together.

#include <vector>

#include "formula/equation.h"

namespace formula {

// Every run whose top and bottom equal run i's, run i included.
std::vector<CEquText*> runs_in_row(const CEquation& node, int i);

// Every run of run i's row but run i moves by (dx, dy); then run i and box i move.
void move_row(CEquation& node, int i, int dx, int dy);

// Lines up the chain of position i like CEquation::PlaceChain, with each child standing
// `gap` pixels right of the run before it. A follower index that names no run ends it.
void place_chain_with_gap(CEquation& node, int i, int gap, int dy);

}  // namespace formula
