#pragma once
// A completion counter: runs its callback when a fixed number of parts have reported. The
// callback runs each time the count lands exactly on the maximum; a vote that carries the count
// past it writes "voter 越界" to the error log and does nothing else (so a voter that jumps
// past its maximum never calls back). VoterOf<T> counts each distinct tag once.
//
// SetID files the voter under its key in voterDic, which keeps it alive for the whole process;
// only a voter owned by a std::shared_ptr can be filed (others just take the ID).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Delegate.h"
#include "framework/core/IDMark.h"
#include "framework/core/ObjectKey.h"

namespace Module {

class Voter : public IDMark<ObjectKey, Voter>, public std::enable_shared_from_this<Voter> {
public:
    explicit Voter(int32_t count);
    // With a count of 0 the callback runs at once and is not kept.
    Voter(int32_t count, Callback<> callback);
    Voter(const Voter&) = delete;
    Voter& operator=(const Voter&) = delete;

    // Replaces the callback (with a maximum of 0: runs it at once).
    Voter& OnComplete(Callback<> callback);
    void Add() { Add(1); }
    void Add(int32_t addCount);

    const ObjectKey& ID() const override { return m_id; }
    void ID(ObjectKey id) override { m_id = id; }
    // Sets ID and files the voter under it; the tag is not used.
    Voter& SetID(ObjectKey id, std::string_view tag) override;

    // "Current:2 Max:5".
    std::string ToString() const;

    int32_t count() const { return m_count; }
    int32_t maxCount() const { return m_maxCount; }
    bool isActive() const { return m_isActive; }
    // An inactive voter ignores votes.
    void SetIsActive(bool active) { m_isActive = active; }

    Delegate<> onComplete;

    static const std::map<ObjectKey, std::vector<std::shared_ptr<Voter>>>& voterDic();
    // Empties voterDic (tests).
    static void ResetVoterDic();

private:
    static std::map<ObjectKey, std::vector<std::shared_ptr<Voter>>>& Dic();
    ObjectKey m_id;
    int32_t m_count = 0;
    bool m_isActive = true;
    int32_t m_maxCount;
};

template <class T>
class VoterOf : public Voter {
public:
    explicit VoterOf(int32_t count) : Voter(count) {}
    // Votes once for a tag not counted yet (while active), then remembers it.
    void Add(const T& tag) {
        if (!isActive() || std::find(coutList.begin(), coutList.end(), tag) != coutList.end()) return;
        Voter::Add();
        coutList.push_back(tag);
    }
    std::vector<T> coutList;
};

}  // namespace Module
