// Networks in canonical form and their exact values.
#include "network.h"

#include <algorithm>
#include <string>
#include <utility>

namespace bands {

namespace {

// Only one level is lifted, which is enough while the children come from series_of or parallel_of
// themselves: a same-kind child is then already flat. 3 + 1 joined with 2 gives the list 3, 1, 2,
// sorted to 1, 2, 3.
Network join(Network::Kind kind, std::vector<Network> children) {
    Network n;
    n.kind = kind;
    for (Network& child : children) {
        if (child.kind == kind) {
            for (Network& grandchild : child.children)
                n.children.push_back(std::move(grandchild));
        } else {
            n.children.push_back(std::move(child));
        }
    }
    std::sort(n.children.begin(), n.children.end(),
              [](const Network& a, const Network& b) { return canonical_order(a, b) < 0; });
    return n;
}

void collect_parts(const Network& n, std::vector<Magnitude>& out) {
    if (n.kind == Network::Kind::Part) {
        out.push_back(n.part);
        return;
    }
    for (const Network& child : n.children)
        collect_parts(child, out);
}

mpz_class power_of_ten(unsigned long e) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, e);
    return p;
}

// q x 10^e, exactly.
mpq_class scaled(const mpq_class& q, long e) {
    // Integers hold no negative powers of ten, so a negative e divides by the positive power
    // instead.
    mpq_class r = q;
    if (e >= 0)
        r *= mpq_class(power_of_ten(static_cast<unsigned long>(e)));
    else
        r /= mpq_class(power_of_ten(static_cast<unsigned long>(-e)));
    return r;
}

} // namespace

// Relies on a new Network having the kind Part, so only the value is set.
Network part_network(Magnitude value) {
    Network n;
    n.part = std::move(value);
    return n;
}

Network series_of(std::vector<Network> children) {
    return join(Network::Kind::Series, std::move(children));
}

Network parallel_of(std::vector<Network> children) {
    return join(Network::Kind::Parallel, std::move(children));
}

std::strong_ordering canonical_order(const Network& a, const Network& b) {
    const bool a_part = a.kind == Network::Kind::Part;
    const bool b_part = b.kind == Network::Kind::Part;
    if (a_part != b_part)
        return a_part ? std::strong_ordering::less : std::strong_ordering::greater;
    if (a_part)
        return compare(a.part, b.part) <=> 0;
    // The count outranks the kind and the values: any join of two parts sorts before any join of
    // three.
    if (const auto c = part_count(a) <=> part_count(b); c != 0)
        return c;
    // Uses the order of the enumerators, so Series comes before Parallel; reordering them would
    // change the canonical form.
    if (a.kind != b.kind)
        return a.kind <=> b.kind;
    const std::size_t n = std::min(a.children.size(), b.children.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (const auto c = canonical_order(a.children[i], b.children[i]); c != 0)
            return c;
    }
    return a.children.size() <=> b.children.size();
}

int part_count(const Network& n) {
    if (n.kind == Network::Kind::Part)
        return 1;
    int count = 0;
    for (const Network& child : n.children)
        count += part_count(child);
    return count;
}

std::vector<Magnitude> parts_of(const Network& n) {
    std::vector<Magnitude> out;
    collect_parts(n, out);
    return out;
}

int distinct_values(const Network& n) {
    std::vector<Magnitude> parts = parts_of(n);
    // std::unique drops only neighbouring duplicates, so equal values must be brought together
    // first.
    std::sort(parts.begin(), parts.end(),
              [](const Magnitude& a, const Magnitude& b) { return compare(a, b) < 0; });
    return static_cast<int>(std::unique(parts.begin(), parts.end()) - parts.begin());
}

// Zero has no digits and returns early, since mpz_class rejects an empty string. {"47", 4} becomes
// 47 x 10^(4 - 2) = 4700.
mpq_class exact(const Magnitude& value) {
    if (value.digits.empty())
        return 0;
    const mpz_class digits(value.digits, 10);
    // value = digits x 10^(exponent - digit count)
    return scaled(mpq_class(digits),
                  static_cast<long>(value.exponent) - static_cast<long>(value.digits.size()));
}

mpq_class exact_value(const Network& n) {
    switch (n.kind) {
    case Network::Kind::Part:
        return exact(n.part);
    case Network::Kind::Series: {
        mpq_class sum = 0;
        for (const Network& child : n.children)
            sum += exact_value(child);
        return sum;
    }
    case Network::Kind::Parallel: {
        // A zero part would make GMP divide by zero here, which raises a fatal signal rather than
        // an exception.
        mpq_class conductance = 0;
        for (const Network& child : n.children)
            conductance += 1 / exact_value(child);
        return 1 / conductance;
    }
    }
    return 0;
}

RoundedDecimal round_significant(const mpq_class& value, int significant) {
    RoundedDecimal out;
    // Zero has to leave here: scaled by any power of ten it stays below 1, so the second loop
    // below would never end.
    if (sgn(value) == 0)
        return out;
    significant = std::max(significant, 1);
    out.negative = sgn(value) < 0;
    const mpq_class q = abs(value);
    // e with 10^(e-1) <= q < 10^e, from the digit counts and then corrected.
    long e = static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), 10)) -
             static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), 10));
    // The digit counts only come close, so both loops are needed. For 1/1000, e starts at 1 - 4 =
    // -3; 1/1000 x 10^3 is not below 1, so e becomes -2.
    while (scaled(q, -e) >= 1)
        ++e;
    while (scaled(q, 1 - e) < 1)
        --e;
    // q x 10^(significant - e) lies in [10^(significant-1), 10^significant); round it.
    const mpq_class s = scaled(q, significant - e);
    mpz_class whole = s.get_num() / s.get_den();
    // q is positive, so the division above cut downwards and adding one at a half rounds away from
    // zero. 999.5 to three digits goes from 999 to 1000; magnitude_of_digits drops the zeros,
    // giving {"1", 4}, so e needs no correction after a carry.
    if (mpq_class(s - mpq_class(whole)) * 2 >= 1)
        ++whole;
    out.magnitude = magnitude_of_digits(whole.get_str(), e - significant);
    return out;
}

} // namespace bands
