/*
 * Supplies a straight line through the IEquation interface; the default coefficients give 0 for
 * every finite x.
 */
#pragma once
#include "framework/core/IEquation.h"

namespace Module {

// y = a * x + b.
struct UnivariateEquation final : IEquation {
    float a = 0, b = 0;
    UnivariateEquation() = default;
    UnivariateEquation(float a_, float b_) : a(a_), b(b_) {}
    float GetY(float x) const override { return a * x + b; }
};

}  // namespace Module
