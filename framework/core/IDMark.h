#pragma once
// The identity contract of handles (clocks, voters, playback handles): an ID of type K, set
// directly or through SetID, which returns the handle of type T for chaining.
#include <string_view>

namespace Module {

template <class K, class T>
class IDMark {
public:
    virtual ~IDMark() = default;
    virtual const K& ID() const = 0;
    virtual void ID(K id) = 0;
    // Sets the ID; the tag is a label of the caller's (implementers may ignore it).
    virtual T& SetID(K id, std::string_view tag) = 0;
};

}  // namespace Module
