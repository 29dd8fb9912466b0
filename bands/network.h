// Networks of resistors joined in series and in parallel, and their exact values.
//
// A network is a tree: a part (a resistor of a value), or a series or parallel
// join of two or more networks. The canonical form used throughout flattens a join
// whose child is a join of the same kind (a + (b + c) is a + b + c) and orders each
// join's children: parts first, by ascending value, then the joined children by
// their count of parts and then recursively. Two networks are the same circuit
// exactly when their canonical forms are equal, so the search never reports one
// circuit twice.
#pragma once

#include "magnitude.h"

#include <compare>
#include <gmpxx.h>
#include <vector>

namespace bands {

struct Network {
    enum class Kind : unsigned char { Part, Series, Parallel };
    Kind kind = Kind::Part;
    Magnitude part;                // the resistance of a Part
    std::vector<Network> children; // a Series or Parallel: two or more, canonical order

    bool operator==(const Network&) const = default;
};

// A network of one part, and joins of networks, in canonical form (the children may
// be in any order and may themselves be joins of the same kind).
Network part_network(Magnitude value);
Network series_of(std::vector<Network> children);
Network parallel_of(std::vector<Network> children);

// The canonical order of networks (see above); equal networks compare equal.
std::strong_ordering canonical_order(const Network& a, const Network& b);

int part_count(const Network& n);
// How many different values the parts have: 1 kΩ + 1 kΩ has one.
int distinct_values(const Network& n);
// The parts' values in the order the network lists them.
std::vector<Magnitude> parts_of(const Network& n);

// Exact values. A part's value is its decimal; a series join is the sum and a
// parallel join the reciprocal of the sum of reciprocals, as fractions in lowest
// terms. Every part must be above zero.
mpq_class exact(const Magnitude& value);
mpq_class exact_value(const Network& n);

// A fraction as a signed decimal rounded half away from zero to `significant`
// significant digits (at least 1): 1237.173333… to 9 digits is {false, {"123717333", 4}}.
struct RoundedDecimal {
    bool negative = false;
    Magnitude magnitude; // zero for a zero fraction
    bool operator==(const RoundedDecimal&) const = default;
};
RoundedDecimal round_significant(const mpq_class& value, int significant);

} // namespace bands
