#pragma once
// Something the gloves' lightning pulse can stun: monsters and the light-door stone.
namespace Game {

class IParalysis {
public:
    virtual ~IParalysis() = default;
    // Stuns for `time` times the object's own paralysis time.
    virtual void Paralysis(float time) = 0;
};

}  // namespace Game
