/*
 * Turns script text into settings of the native side and queued messages. Apply cuts the text into
 * lines and gives each one to ApplyLine, which splits off the key with Word and parses the
 * remainder with the To... helpers. Results go straight into the shared NativeSide::Answers(),
 * except for "at" lines, which are posted as timed messages. Parsing works on views into the
 * caller's text, so whatever is kept gets copied into strings.
 */
#include "engine/native/NativeScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Application.h"
#include "engine/native/NativeSide.h"

namespace engine {
namespace {

// Carriage returns count as blanks, so lines ending in CR LF parse like those ending in LF.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits off the first word; `rest` is what follows it, trimmed.
std::string_view Word(std::string_view line, std::string_view& rest) {
    // `line` is a copy of the view, so the caller may pass parts of the same text for both
    // arguments. "at 1.5 Show a  b" gives "at" and the rest "1.5 Show a  b"; spaces inside the
    // rest are kept.
    line = Trim(line);
    size_t end = 0;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    rest = Trim(line.substr(end));
    return line.substr(0, end);
}

bool ToBool(std::string_view s, bool& out) {
    // The comma expression stores the value and then returns true; `out` is untouched when the
    // text is neither word.
    if (s == "true") return out = true, true;
    if (s == "false") return out = false, true;
    return false;
}

// "none" clears the answer; any other text (not empty) is the answer.
bool ToTextOrNone(std::string_view s, std::optional<std::string>& out) {
    if (s.empty()) return false;
    if (s == "none")
        out.reset();
    else
        out = std::string(s);
    return true;
}

template <class T>
bool ToNumber(std::string_view s, T& out) {
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be consumed: "12" passes, while "12x" stops at the x and is refused, as
    // is an empty text or a value out of range.
    return ec == std::errc{} && ptr == s.data() + s.size();
}

bool ApplyLine(std::string_view line) {
    NativeAnswers& a = NativeSide::Answers();
    std::string_view rest;
    const std::string_view key = Word(line, rest);
    if (key == "sdkLog") return ToBool(rest, a.sdkLog);
    if (key == "network") {
        if (!ToBool(rest, a.network)) return false;
        // The engine's own reachability follows the scripted answer, so game code sees the same
        // state whichever of the two it asks.
        Application::SetInternetReachable(a.network);
        return true;
    }
    if (key == "interstitialReady") return ToBool(rest, a.interstitialReady);
    if (key == "rewardedReady") return ToBool(rest, a.rewardedReady);
    if (key == "registered") return ToBool(rest, a.registered);
    if (key == "canPay") return ToBool(rest, a.canPay);
    if (key == "userType") return ToNumber(rest, a.userType);
    if (key == "lastTimeUserType") return ToNumber(rest, a.lastTimeUserType);
    if (key == "loginState") return ToTextOrNone(rest, a.loginState);
    if (key == "adStates") {
        // Collected in a local list first, so a bad number leaves the earlier states in place. An
        // empty rest gives an empty list, which means no states after a show.
        std::vector<int32_t> states;
        while (!rest.empty()) {
            std::string_view next;
            int32_t state = 0;
            if (!ToNumber(Word(rest, next), state)) return false;
            states.push_back(state);
            rest = next;
        }
        a.adStates = std::move(states);
        return true;
    }
    if (key == "pay") {
        if (rest == "none") {
            a.pay.reset();
            return true;
        }
        if (rest != "True" && rest != "true" && rest != "False" && rest != "false") return false;
        a.pay = rest == "True" || rest == "true";
        return true;
    }
    if (key == "price" || key == "unfinished") {
        std::string_view second;
        const std::string_view first = Word(rest, second);
        if (first.empty() || second.empty()) return false;
        (key == "price" ? a.prices : a.unfinished).emplace_back(std::string(first), std::string(second));
        return true;
    }
    if (key == "consume") return ToTextOrNone(rest, a.consume);
    if (key == "type") {
        // One entry holding a single text. An empty rest still makes an entry, with an empty text
        // typed.
        a.typing.push_back({std::string(rest)});
        return true;
    }
    if (key == "at") {
        std::string_view afterTime, text;
        double seconds = 0;
        // from_chars also accepts "inf" and "nan". They are refused here because a NaN would break
        // the ordering of the timed queue and an infinite time would never come due.
        if (!ToNumber(Word(rest, afterTime), seconds) || !std::isfinite(seconds) || seconds < 0) return false;
        const std::string_view method = Word(afterTime, text);
        if (method.empty()) return false;
        // The time is a point on the realtime clock, not a delay counted from this call. The
        // message is queued at once and stays queued if a later line fails.
        NativeSide::Post(std::string(method), std::string(text), seconds);
        return true;
    }
    return false;
}

}  // namespace

bool NativeScript::Apply(std::string_view text, std::string* error) {
    // Install resets the answers, so it is skipped on an installed side: a second script then
    // builds on the first.
    if (!NativeSide::IsInstalled()) NativeSide::Install();
    size_t number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // The last line may lack a newline; an empty view then ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so the number in the error matches
        // the line in the file.
        ++number;
        if (line.empty() || line.front() == '#') continue;
        if (!ApplyLine(line)) {
            if (error) *error = "line " + std::to_string(number) + " is not understood: '" + std::string(line) + "'";
            return false;
        }
    }
    return true;
}

bool NativeScript::ApplyFile(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + file.string();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Apply(text.str(), error);
}

}  // namespace engine
