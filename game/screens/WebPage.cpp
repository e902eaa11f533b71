/*
 * Address reads a content setting and passes its text through IsAllowed, and OpenInBrowser opens
 * only what Address returns. IsAllowed checks the form of the address first and then compares the
 * bare host with the allow list, which it reads afresh at each call.
 */
#include "game/screens/WebPage.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/core/ContentSettings.h"

namespace Game {
namespace {

// Changes only the ASCII letters A to Z, so the result does not depend on the locale.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string Trim(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    return std::string(text.substr(b, e - b));
}

}  // namespace

bool WebPage::IsAllowed(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    // This check also guards the substr below, which would throw for a text shorter than the
    // scheme.
    if (Lower(url.substr(0, scheme.size())) != scheme) return false;
    std::string_view rest = url.substr(scheme.size());
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    // The cast keeps bytes above 127 from turning negative where char is signed and being refused
    // as if they were control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == '\\') return false;
    std::string host = Lower(authority);
    if (const size_t colon = host.find(':'); colon != std::string::npos) {
        // "host:443" is cut to "host", while "host:" is refused because its port text is empty.
        if (host.substr(colon + 1) != "443") return false;
        host.resize(colon);
    }
    const std::string list = Module::ContentSettings::GetText(AllowListSetting).value_or("");
    size_t start = 0;
    // "a, b" yields "a", then " b" trimmed to "b". A trailing comma or an empty list yields an
    // empty entry, which is skipped, so without the setting no host matches. Entries must equal
    // the whole host; a parent domain does not cover its subdomains.
    while (start <= list.size()) {
        const size_t comma = list.find(',', start);
        const std::string entry = Lower(Trim(std::string_view(list).substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (!entry.empty() && entry == host) return true;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return false;
}

std::optional<std::string> WebPage::Address(std::string_view setting) {
    const std::optional<std::string> url = Module::ContentSettings::GetText(setting);
    if (!url || url->empty()) {
        engine::Log::Info("web page: no address in the setting " + std::string(setting));
        return std::nullopt;
    }
    if (!IsAllowed(*url)) {
        engine::Log::Info("web page: the address of " + std::string(setting) + " is not an https address of an allowed host; nothing opens");
        return std::nullopt;
    }
    return url;
}

void WebPage::OpenInBrowser(std::string_view setting) {
    if (const std::optional<std::string> url = Address(setting)) engine::Application::OpenURL(*url);
}

}  // namespace Game
