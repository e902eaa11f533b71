#pragma once
// The engine's two log channels (error and information) and the guard that every hook,
// routine and callback runs inside.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel : uint8_t { Info, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Adds a sink that sees every entry; returns a token for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);
    // Errors go to stderr unless turned off (the runner sends them to its log file instead).
    static void SetConsole(bool errorsToStderr);
};

// Records every entry written while it is alive; tests read it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    std::vector<std::string> Errors() const;
    std::vector<std::string> Infos() const;
    // True when some error entry contains the text.
    bool HasError(std::string_view part) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    int token_;
};

// Writes a failure caught in `where` to the error log.
void LogFailure(std::string_view where, std::string_view what);

// Runs f; a failure is written to the error log and swallowed. Returns false when f failed.
template <class F>
bool Guarded(std::string_view where, F&& f) noexcept {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        LogFailure(where, e.what());
    } catch (...) {
        LogFailure(where, "unknown failure");
    }
    return false;
}

}  // namespace engine
