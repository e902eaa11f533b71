#include "framework/native/Analytics.h"

#include "engine/core/Log.h"

namespace Module {
namespace {

IAnalyticsSink*& Sink() {
    static IAnalyticsSink* sink = nullptr;
    return sink;
}

}  // namespace

void Analytics::SendEvent(int32_t type, const std::string& targetId, int32_t missionId) {
    IAnalyticsSink* sink = Sink() ? Sink() : &Recorder();
    engine::Guarded("Analytics.SendEvent", [&] { sink->SendEvent(type, targetId, missionId); });
}

void Analytics::SetSink(IAnalyticsSink* sink) { Sink() = sink; }

RecordingAnalyticsSink& Analytics::Recorder() {
    static RecordingAnalyticsSink recorder;
    return recorder;
}

void Analytics::Reset() {
    Sink() = nullptr;
    Recorder().Clear();
}

}  // namespace Module
