#pragma once
// A tracked local: counts live instances, to prove routine frames are destroyed (not leaked).

namespace engine::testing {

struct Alive {
    explicit Alive(int* n) : n_(n) { ++*n_; }
    Alive(const Alive&) = delete;
    Alive& operator=(const Alive&) = delete;
    ~Alive() { --*n_; }
    int* n_;
};

}  // namespace engine::testing
