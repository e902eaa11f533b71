#pragma once
// The screens' web addresses: each comes from a content setting, and only an https address whose
// host is in the setting "WebHostAllowList" (host names joined by ',') is used; anything else is
// logged and nothing opens.
#include <optional>
#include <string>
#include <string_view>

namespace Game {

class WebPage {
public:
    static constexpr std::string_view AllowListSetting = "WebHostAllowList";
    static constexpr std::string_view UserAgreementSetting = "UserAgreementUrl";

    // The setting's address when it may be opened; none (logged) otherwise.
    static std::optional<std::string> Address(std::string_view setting);
    // Whether `url` is https to an allowed host (no user part, no port other than 443).
    static bool IsAllowed(std::string_view url);
    // Opens the setting's address in the system browser when allowed.
    static void OpenInBrowser(std::string_view setting);
};

}  // namespace Game
