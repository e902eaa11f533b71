#pragma once
// A member of a match store (Match.h): told which members it now shares a store with.
#include <vector>

namespace Module {

class IMatch {
public:
    virtual ~IMatch() = default;
    virtual void OnMatchSuccess(const std::vector<IMatch*>& target) = 0;
    virtual bool CanMatch(IMatch* target) = 0;
};

}  // namespace Module
