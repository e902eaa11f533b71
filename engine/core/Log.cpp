/*
 * Passes each log entry to stderr, when it is an error and the console is on, and then to the
 * registered sinks in the order they were added. The sinks, the token counter and the console
 * switch live in one process-wide state. LogCapture is itself a sink that stores what it receives.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

struct SinkSlot {
    int token;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkSlot> sinks;
    int nextToken = 1;
    bool console = true;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    LogEntry entry{level, std::string(text)};
    if (s.console && level == LogLevel::Error) {
        std::fprintf(stderr, "[error] %s\n", entry.text.c_str());
    }
    // A sink may add or remove sinks; walk a copy.
    const std::vector<SinkSlot> sinks = s.sinks;
    // A sink added during this walk first sees the next entry.
    for (const SinkSlot& slot : sinks) slot.sink(entry);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    // Tokens count up and are not handed out again, so removing one twice does nothing the second
    // time.
    const int token = s.nextToken++;
    s.sinks.push_back({token, std::move(sink)});
    return token;
}

void Log::RemoveSink(int token) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [token](const SinkSlot& slot) { return slot.token == token; });
}

void Log::SetConsole(bool errorsToStderr) { State().console = errorsToStderr; }

// The sink holds this object's address, which is why the class cannot be copied and the destructor
// must remove the sink.
LogCapture::LogCapture() : token_(Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); })) {}
LogCapture::~LogCapture() { Log::RemoveSink(token_); }

std::vector<std::string> LogCapture::Errors() const {
    std::vector<std::string> out;
    for (const LogEntry& e : entries_)
        if (e.level == LogLevel::Error) out.push_back(e.text);
    return out;
}

std::vector<std::string> LogCapture::Infos() const {
    std::vector<std::string> out;
    for (const LogEntry& e : entries_)
        if (e.level == LogLevel::Info) out.push_back(e.text);
    return out;
}

bool LogCapture::HasError(std::string_view part) const {
    for (const LogEntry& e : entries_)
        if (e.level == LogLevel::Error && e.text.find(part) != std::string::npos) return true;
    return false;
}

void LogFailure(std::string_view where, std::string_view what) {
    std::string text;
    // The 2 is for the ": " between the parts.
    text.reserve(where.size() + what.size() + 2);
    text.append(where).append(": ").append(what);
    Log::Error(text);
}

}  // namespace engine
