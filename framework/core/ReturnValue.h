#pragma once
// Result records of request answers: a code, a message and a payload.
#include <cstdint>
#include <string>
#include <vector>

namespace Module {

class ReturnValueBase {
public:
    virtual ~ReturnValueBase() = default;
    // True exactly when code is 200.
    bool GetState() const { return code == 200; }

    int32_t code = 0;
    std::string msg;

protected:
    ReturnValueBase() = default;
    ReturnValueBase(const ReturnValueBase&) = default;
    ReturnValueBase& operator=(const ReturnValueBase&) = default;
};

template <class T>
class ReturnValue : public ReturnValueBase {
public:
    T data{};
};

template <class T>
class ReturnValueArray : public ReturnValueBase {
public:
    std::vector<T> data;
};

}  // namespace Module
