/*
 * Turns the command line into a RunnerOptions value, or into one error message. ParseRunnerOptions
 * checks each value as it reads it, then checks the finished set for options that exclude each
 * other and for folders given as files. Durations pass through FramesForSeconds twice: while
 * parsing, to refuse a count that does not fit, and in FrameLimit, to get the count itself.
 */
#include "RunnerOptions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>

namespace tomb {
namespace {
// The whole text must be the number: "12" passes, while "12x", " 12", "+12" and an empty text
// fail. A value outside T's range fails too, and so does "-1" for an unsigned T.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

// The error_code overload reports trouble without throwing, so a path that is missing or can't be
// read counts as not being a folder.
bool IsFolder(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}
}  // namespace

// "yyyy-MM-dd HH:mm:ss" with a month 1-12, a day 1-31, hours below 24, minutes and seconds below
// 60 (the calendar itself is checked where the time is read).
static bool IsLocalTime(const std::string& v) {
    // The fixed length comes first; the positions used below are all within 19 characters.
    if (v.size() != 19) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        // Builds the expected character for each position, where '0' stands for any digit: index 4
        // wants '-', index 10 a space, index 13 ':', index 11 a digit.
        const char want = i == 4 || i == 7 ? '-' : i == 10 ? ' ' : i == 13 || i == 16 ? ':' : '0';
        if (want == '0' ? (v[i] < '0' || v[i] > '9') : v[i] != want) return false;
    }
    // stoi can't throw here, because the loop has already proved that these positions hold digits.
    auto num = [&v](size_t at, size_t len) { return std::stoi(v.substr(at, len)); };
    return num(5, 2) >= 1 && num(5, 2) <= 12 && num(8, 2) >= 1 && num(8, 2) <= 31 && num(11, 2) < 24 && num(14, 2) < 60 &&
           num(17, 2) < 60;
}

std::optional<int64_t> FramesForSeconds(double seconds) {
    // NaN and infinity are refused before the division, so the comparisons below work on ordinary
    // numbers.
    if (!std::isfinite(seconds) || seconds <= 0) return std::nullopt;
    // Sums of float frame steps land a hair off the exact count: 20 s is 600 frames, not 601.
    const double frames = std::ceil(seconds / static_cast<double>(kRunnerFrameStep) - 1e-6);
    // 2^63 is the first double past the counter; a positive duration runs at least one frame.
    if (!(frames < static_cast<double>(std::numeric_limits<int64_t>::max()))) return std::nullopt;
    // A tiny duration such as 0.000000001 s falls below zero after the small subtraction and
    // rounds up to 0, which this turns into 1. The cast is in range thanks to the check above.
    return frames < 1 ? int64_t{1} : static_cast<int64_t>(frames);
}

// A frame count wins over seconds, though the parser never returns both. An empty result means no
// limit was given, not zero frames.
std::optional<int64_t> RunnerOptions::FrameLimit() const {
    if (frames) return frames;
    if (seconds) return FramesForSeconds(*seconds);
    return std::nullopt;
}

// This text is kept by hand: a new option needs an entry here as well as in ParseRunnerOptions.
const char* RunnerUsage() {
    return "usage: tombgame [--frames N | --seconds S] [--data DIR] [--script FILE] [--native FILE]\n"
           "                [--answer LINE]... [--log FILE] [--enter MISSION[:FromSave]] [--channel NAME]\n"
           "                [--clock TIME] [--seed N] [--hash-every N] [--dump-state FILE]\n"
           "  --frames N    run N frames, then stop\n"
           "  --seconds S   run S seconds of frames (at least one frame), then stop\n"
           "                (default: until the game quits; with a script, 10 s after its last\n"
           "                line; without one, once the main menu has opened; at most 36000 frames)\n"
           "  --data DIR    the persistent data folder (created when missing; default:\n"
           "                $XDG_DATA_HOME/tombgame or ~/.local/share/tombgame)\n"
           "  --script FILE timed input: '<seconds> <key> [tap|down|up]' or '<seconds> tap <widget path>'\n"
           "  --native FILE the headless native side's answers and timed messages\n"
           "  --answer LINE one line of a native file, e.g. 'registered false', 'loginState 1',\n"
           "                'userType 2' (applied after --native)\n"
           "  --log FILE    write the whole log there (errors are still printed)\n"
           "  --enter MISSION[:FromSave]\n"
           "                when the game first asks for the main menu, enter that mission's level\n"
           "                run instead (fresh, or continuing the save with :FromSave)\n"
           "  --clock TIME  the wall clock starts at the local time 'yyyy-MM-dd HH:mm:ss' and moves\n"
           "                with the frames\n"
           "  --seed N      the random source's seed (0 to 4294967295) before the start-up\n"
           "  --hash-every N print 'state hash @<frame>: <16 hex digits>' after every N-th frame and\n"
           "                after the last one\n"
           "  --dump-state FILE write the state text the hashes are taken of there, at the same frames\n"
           "                (without --hash-every: after the last frame)\n"
           "  --channel NAME the distribution channel instead of the configuration's: googlePlay,\n"
           "                AppStore, AppStoreCN, _4399, TapTap, TikTok, Vivo, Oppo, _7723, haoyoukuaibao\n";
}

// `error` is written only on failure and must then point to a string. A repeated option keeps its
// last value, except --answer, which collects them in order.
std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args, std::string* error) {
    RunnerOptions o;
    auto fail = [error](std::string why) {
        *error = std::move(why);
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            // Parsing goes on after a help request, so a bad option later in the line still fails.
            o.help = true;
            continue;
        }
        // Names are checked before the value is looked for, so a misspelt last option is called
        // unknown and not short of a value.
        if (a != "--frames" && a != "--seconds" && a != "--data" && a != "--script" && a != "--native" &&
            a != "--answer" && a != "--log" && a != "--enter" && a != "--channel" && a != "--clock" && a != "--seed" &&
            a != "--hash-every" && a != "--dump-state")
            return fail("unknown option '" + a + "'");
        if (i + 1 >= args.size()) return fail(a + " needs a value");
        // Takes the next argument as the value even if it starts with dashes, and moves the loop
        // past it.
        const std::string& v = args[++i];
        if (a == "--frames") {
            int64_t n = 0;
            if (!ParseNumber(v, n) || n <= 0) return fail("--frames needs a whole number above 0, not '" + v + "'");
            o.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            // from_chars also reads "inf" and "nan" as doubles, hence the finiteness test.
            if (!ParseNumber(v, s) || !std::isfinite(s) || s <= 0) return fail("--seconds needs a number above 0, not '" + v + "'");
            if (!FramesForSeconds(s)) return fail("--seconds " + v + " is more frames than the runner can count");
            o.seconds = s;
        } else if (a == "--enter") {
            const size_t colon = v.find(':');
            // "12:FromSave" splits into "12" and "FromSave". Without a colon the whole text is the
            // id; "12:" is refused because its second part is empty.
            const std::string id = v.substr(0, colon);
            const std::string how = colon == std::string::npos ? std::string() : v.substr(colon + 1);
            int32_t mission = 0;
            if (!ParseNumber(id, mission) || mission <= 0 || (colon != std::string::npos && how != "FromSave"))
                return fail("--enter needs a mission id above 0, optionally followed by ':FromSave', not '" + v + "'");
            o.enterMission = mission;
            o.enterFromSave = colon != std::string::npos;
        } else if (a == "--clock") {
            if (!IsLocalTime(v)) return fail("--clock needs a local time 'yyyy-MM-dd HH:mm:ss', not '" + v + "'");
            o.clock = v;
        } else if (a == "--seed") {
            uint32_t seed = 0;
            if (!ParseNumber(v, seed)) return fail("--seed needs a whole number from 0 to 4294967295, not '" + v + "'");
            o.seed = seed;
        } else if (a == "--hash-every") {
            int64_t n = 0;
            if (!ParseNumber(v, n) || n <= 0) return fail("--hash-every needs a whole number above 0, not '" + v + "'");
            o.hashEvery = n;
        } else if (a == "--channel") {
            if (v.empty()) return fail("--channel needs a channel name, not an empty text");
            o.channel = v;
        } else if (a != "--answer" && v.empty()) {
            // This branch stands before the path options, so those after it can store the value
            // without testing for empty text. An empty --answer is let through.
            return fail(a + " needs a path, not an empty text");
        } else if (a == "--data") {
            o.dataDir = v;
        } else if (a == "--script") {
            o.scriptFile = v;
        } else if (a == "--native") {
            o.nativeFile = v;
        } else if (a == "--answer") {
            o.answers.push_back(v);
        } else if (a == "--dump-state") {
            o.dumpStateFile = v;
        } else {
            // Only --log can get here, because of the name list at the top of the loop. An option
            // added to that list without its own branch would end up in logFile.
            o.logFile = v;
        }
    }
    // Done after the loop, so the order of the two options doesn't matter and the folder tests
    // below see the final values.
    if (o.frames && o.seconds) return fail("give --frames or --seconds, not both");
    if (!o.scriptFile.empty() && IsFolder(o.scriptFile)) return fail("--script names a folder, not a file: '" + o.scriptFile + "'");
    if (!o.dumpStateFile.empty() && IsFolder(o.dumpStateFile))
        return fail("--dump-state names a folder, not a file: '" + o.dumpStateFile + "'");
    if (!o.nativeFile.empty() && IsFolder(o.nativeFile)) return fail("--native names a folder, not a file: '" + o.nativeFile + "'");
    return o;
}

}  // namespace tomb
