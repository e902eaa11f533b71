#pragma once
#include "framework/core/IEquation.h"

namespace Module {

// y = c + (a * x * x + b * x).
struct UnivariateQuadraticEquation final : IEquation {
    float a = 0, b = 0, c = 0;
    UnivariateQuadraticEquation() = default;
    UnivariateQuadraticEquation(float a_, float b_, float c_) : a(a_), b(b_), c(c_) {}
    float GetY(float x) const override { return c + (a * x * x + b * x); }
};

}  // namespace Module
