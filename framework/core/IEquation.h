#pragma once
// A curve y = f(x); a motion track may carry one as its distance over time.
namespace Module {

class IEquation {
public:
    virtual ~IEquation() = default;
    virtual float GetY(float x) const = 0;
};

}  // namespace Module
