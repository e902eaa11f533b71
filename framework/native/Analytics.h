#pragma once
// Where analytics reports go. The framework and the game call Analytics::SendEvent; the sink
// decides what happens to a report. Until a real sink is installed the built-in recorder keeps
// every report in memory (readable by tests and the headless runner).
#include <cstdint>
#include <string>
#include <vector>

namespace Module {

class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual void SendEvent(int32_t type, const std::string& targetId, int32_t missionId) = 0;
};

struct AnalyticsRecord {
    int32_t type = 0;
    std::string targetId;
    int32_t missionId = 0;
    bool operator==(const AnalyticsRecord&) const = default;
};

// A sink that keeps every report in order.
class RecordingAnalyticsSink : public IAnalyticsSink {
public:
    void SendEvent(int32_t type, const std::string& targetId, int32_t missionId) override {
        records_.push_back({type, targetId, missionId});
    }
    const std::vector<AnalyticsRecord>& Records() const { return records_; }
    void Clear() { records_.clear(); }

private:
    std::vector<AnalyticsRecord> records_;
};

class Analytics {
public:
    // Hands one report to the sink. No result, no failure.
    static void SendEvent(int32_t type, const std::string& targetId, int32_t missionId);

    // Installs a sink (not owned; it must outlive its installation). nullptr: the recorder.
    static void SetSink(IAnalyticsSink* sink);
    // The built-in recorder.
    static RecordingAnalyticsSink& Recorder();
    // Back to the recorder, emptied (tests).
    static void Reset();
};

}  // namespace Module
