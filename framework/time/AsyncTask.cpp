/*
 * Recycles tasks through one process-wide first-in, first-out queue: GetTask takes from the front
 * and SetResult appends at the back.
 */
#include "framework/time/AsyncTask.h"

#include <deque>

namespace Module {
namespace {
std::deque<AsyncTask*>& TaskFactory() {
    static std::deque<AsyncTask*> tasks;
    return tasks;
}
}  // namespace

AsyncTask& AsyncTask::GetTask() {
    auto& factory = TaskFactory();
    AsyncTask* task;
    if (!factory.empty()) {
        task = factory.front();
        factory.pop_front();
    } else {
        task = new AsyncTask();
    }
    task->m_awaiter.Renew();
    return *task;
}

Awaiter& AsyncTask::GetAwaiter() {
    m_awaiter.Renew();
    return m_awaiter;
}

void AsyncTask::SetResult() {
    TaskFactory().push_back(this);
    m_awaiter.SetResult();
}

size_t AsyncTask::PoolCount() { return TaskFactory().size(); }

void AsyncTask::ClearPool() {
    auto& factory = TaskFactory();
    while (!factory.empty()) {
        AsyncTask* task = factory.front();
        // Leaves the queue before the delete, because freeing the awaiter can destroy a suspended
        // routine whose locals' destructors may reach this queue again.
        factory.pop_front();
        delete task;
    }
}

}  // namespace Module
