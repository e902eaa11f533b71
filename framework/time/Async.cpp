#include "framework/time/Async.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/time/AsyncWaits.h"
#include "framework/time/TimeHelper.h"

namespace Module {

// The active list. Removal during a walk leaves a hole (null), so no wait is skipped; holes are
// compacted when no walk is running.
struct AsyncList {
    std::vector<Async*> waits;
    size_t holes = 0;
    int32_t walking = 0;

    static AsyncList& Get() {
        static AsyncList list;
        return list;
    }

    void Append(Async* w) {
        w->m_slot = waits.size();
        w->m_listed = true;
        waits.push_back(w);
    }
    void Unlist(Async* w) {
        if (!w->m_listed) return;
        waits[w->m_slot] = nullptr;
        w->m_listed = false;
        ++holes;
    }
    void CompactIfIdle() {
        if (walking > 0 || holes == 0) return;
        size_t out = 0;
        for (Async* w : waits) {
            if (!w) continue;
            w->m_slot = out;
            waits[out++] = w;
        }
        waits.resize(out);
        holes = 0;
    }
    template <class W, class... A>
    static AsyncTask& Create(ObjectKey key, A&&... args) {
        return Async::Register(W::Take(std::forward<A>(args)...), key);
    }
    // Frees an abandoned wait and its task; the routine suspended on the task is destroyed.
    static void Discard(Async* w) {
        AsyncTask* task = w->m_task;
        w->m_task = nullptr;
        delete task;
        delete w;
    }
};

namespace {

template <class T>
std::shared_ptr<const T> NotOwned(const T& object) {
    return std::shared_ptr<const T>(std::shared_ptr<const T>(), &object);
}

}  // namespace

AsyncTask& Async::Register(Async* wait, ObjectKey key) {
    wait->m_task = &AsyncTask::GetTask();
    wait->m_key = key;
    wait->m_completing = false;
    AsyncList::Get().Append(wait);
    return *wait->m_task;
}

AsyncTask& Async::WaitforSeconds(float time, ObjectKey key) { return AsyncList::Create<WaitForSecondsClass>(key, time); }
AsyncTask& Async::WaitforSecondsRealTime(float time, ObjectKey key) {
    return AsyncList::Create<WaitForSecondsRealtimeClass>(key, time);
}
AsyncTask& Async::WaitUntil(std::function<bool()> predicate, ObjectKey key) {
    return AsyncList::Create<WaitUntilClass>(key, std::move(predicate));
}
AsyncTask& Async::WaitForEndOfFrame(ObjectKey key) { return AsyncList::Create<WaitForEndOfFrameClass>(key); }
AsyncTask& Async::WaitForDownload(std::shared_ptr<const engine::IWebDownload> download, ObjectKey key) {
    return AsyncList::Create<WaitForDownloadClass>(key, std::move(download));
}
AsyncTask& Async::WaitForDownload(const engine::IWebDownload& download, ObjectKey key) {
    return WaitForDownload(NotOwned(download), key);
}
AsyncTask& Async::WaitForAsyncOption(std::shared_ptr<const engine::IAsyncOperation> option, ObjectKey key) {
    return AsyncList::Create<WaitForAsyncOptionClass>(key, std::move(option));
}
AsyncTask& Async::WaitForAsyncOption(const engine::IAsyncOperation& option, ObjectKey key) {
    return WaitForAsyncOption(NotOwned(option), key);
}
AsyncTask& Async::WaitProcess(std::shared_ptr<const IProcess> request, ObjectKey key) {
    return AsyncList::Create<AssetProcessClass>(key, std::move(request));
}
AsyncTask& Async::WaitProcess(const IProcess& request, ObjectKey key) { return WaitProcess(NotOwned(request), key); }

void Async::AsyncUpdate() {
    if (isComplete()) Finish();
}

void Async::Finish() {
    // While the routine resumes, the wait stays listed (marked completing): a StopAsync that
    // meets it only takes it out of the list, since its task and routine are already handed on.
    m_completing = true;
    m_task->SetResult();
    AsyncList::Get().Unlist(this);
    m_task = nullptr;
    m_completing = false;
    ReturnToPool();
}

void WaitForSecondsClass::AsyncUpdate() {
    remainTime -= TimeHelper::deltaTimeIgnorePause();
    Async::AsyncUpdate();
}

void WaitForSecondsRealtimeClass::AsyncUpdate() {
    remainTime -= TimeHelper::unscaledDeltaTimeIgnorePause();
    Async::AsyncUpdate();
}

void WaitForEndOfFrameClass::AsyncUpdate() {
    if (m_isComplete) {
        Finish();
    } else {
        m_isComplete = true;
    }
}

void WaitForEndOfFrameClass::Clear() {
    engine::Log::Error(std::to_string(classPool().size()));
    ClearPool();
}

void Async::StopAsync(ObjectKey key) {
    AsyncList& list = AsyncList::Get();
    std::vector<Async*> stopped;
    for (size_t i = 0; i < list.waits.size(); ++i) {
        Async* w = list.waits[i];
        if (!w || w->m_key != key) continue;
        list.Unlist(w);
        if (!w->m_completing) stopped.push_back(w);
    }
    list.CompactIfIdle();
    // Freed after the walk: destroying a routine runs its locals' destructors, which may touch
    // the list again.
    for (Async* w : stopped) AsyncList::Discard(w);
}

void Async::Update() {
    AsyncList& list = AsyncList::Get();
    if (list.waits.empty()) return;
    ++list.walking;
    for (size_t i = 0; i < list.waits.size(); ++i) {
        Async* w = list.waits[i];
        if (!w) continue;
        try {
            w->AsyncUpdate();
        } catch (const std::exception& e) {
            // Only a failing test (an until-predicate) gets here: that wait is abandoned.
            engine::LogFailure("Async.Update", e.what());
            if (w->m_listed && !w->m_completing) {
                list.Unlist(w);
                AsyncList::Discard(w);
            }
        }
    }
    --list.walking;
    list.CompactIfIdle();
}

size_t Async::ActiveCount() {
    const AsyncList& list = AsyncList::Get();
    return list.waits.size() - list.holes;
}

void Async::Reset() {
    AsyncList& list = AsyncList::Get();
    // Destroying a routine may create or stop waits: repeat until nothing is left.
    while (ActiveCount() > 0) {
        std::vector<Async*> all;
        for (Async* w : list.waits)
            if (w && !w->m_completing) all.push_back(w);
        for (Async* w : all) list.Unlist(w);
        list.CompactIfIdle();
        for (Async* w : all) AsyncList::Discard(w);
        if (all.empty()) break;
    }
    WaitForSecondsClass::ClearPool();
    WaitForSecondsRealtimeClass::ClearPool();
    WaitUntilClass::ClearPool();
    WaitForEndOfFrameClass::ClearPool();
    WaitForDownloadClass::ClearPool();
    WaitForAsyncOptionClass::ClearPool();
    AssetProcessClass::ClearPool();
    AsyncTask::ClearPool();
}

}  // namespace Module
