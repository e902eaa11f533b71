/*
 * Builds the sets' arithmetic on one walk over the fields: the operators hand Combine an Add or a
 * Multiply, and a plain float is first spread into a full set.
 */
#include "framework/actor/GameAttribute.h"

namespace Module {
namespace {

template <class Op>
GameAttribute Combine(const GameAttribute& a, const GameAttribute& b, Op op) {
    GameAttribute result;
    // Members() yields member pointers, so the operators and the filling constructor cover the
    // same fields; 2 and 3 become 5 under Add and 6 under Multiply.
    for (auto member : AttributeBlock<float>::Members()) result.*member = op(a.*member, b.*member);
    return result;
}

float Add(float x, float y) { return x + y; }
float Multiply(float x, float y) { return x * y; }

}  // namespace

GameAttribute::GameAttribute(float value) {
    for (auto member : Members()) this->*member = value;
}

GameAttribute operator+(const GameAttribute& a, const GameAttribute& b) { return Combine(a, b, Add); }
GameAttribute operator+(const GameAttribute& a, float b) { return Combine(a, GameAttribute(b), Add); }
GameAttribute operator+(float a, const GameAttribute& b) { return Combine(GameAttribute(a), b, Add); }
GameAttribute operator*(const GameAttribute& a, const GameAttribute& b) { return Combine(a, b, Multiply); }
GameAttribute operator*(const GameAttribute& a, float b) { return Combine(a, GameAttribute(b), Multiply); }
GameAttribute operator*(float a, const GameAttribute& b) { return Combine(GameAttribute(a), b, Multiply); }

}  // namespace Module
