/*
 * Turns the designer's event records into live senders and receivers on Awake, then routes
 * incoming commands and outgoing conditions through them until OnDestroy disposes the receivers.
 */
#include "game/player/PlayerCreator.h"

#include <algorithm>
#include <cctype>

#include "framework/core/EnumNames.h"
#include "game/level/CommonTools.h"
#include "game/player/Player.h"

namespace Game {
namespace {

// Order counts: {"Crouch"} matches {"crouch"}, but {"a", "b"} does not match {"b", "a"}. The
// characters are taken as unsigned because std::tolower is undefined for negative values.
bool SameIgnoringCase(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!std::equal(a[i].begin(), a[i].end(), b[i].begin(), b[i].end(), [](unsigned char x, unsigned char y) {
                return std::tolower(x) == std::tolower(y);
            }))
            return false;
    return true;
}

}  // namespace

void PlayerCreator::Awake() {
    m_sender = CommonTools::CreatSender(eventSender, this);
    m_receiver = CommonTools::CreatReceiver(eventRecivers, this);
}

void PlayerCreator::OnDestroy() {
    for (const auto& r : m_receiver)
        if (r) r->Dispose();
}

void PlayerCreator::RunLogical(const std::string& logical, Module::IEventCallback* sender, Module::RunLogicalFlag flag,
                               const std::string& senderArg, const std::vector<std::string>& args) {
    (void)sender;
    (void)flag;
    (void)senderArg;
    // A true result means the shared command was handled, so the player does not get it too.
    // Without a current player the command is dropped.
    if (CommonTools::Commonlogical(logical, args)) return;
    if (Player* player = Player::player()) player->RunLogical(logical, nullptr, 0, args);
}

bool PlayerCreator::TryPredicate(const std::string& predicate, const std::vector<std::string>& sendArg,
                                 const std::vector<std::string>& predicateArgs) {
    if (predicate == "Dead") return true;
    if (predicate == "AddStation" || predicate == "RemoveStation") return SameIgnoringCase(sendArg, predicateArgs);
    return false;
}

void PlayerCreator::TrySendEvent(SendEventCondition predicate, const std::vector<std::string>& arg) {
    if (m_sender.empty()) return;
    // The senders hold their predicate as text, so the condition is turned into its name once
    // before the comparison.
    const std::string name = Module::EnumToString(predicate);
    for (Module::EventSender& s : m_sender)
        if (s.predicate == name) s.TrySendEvent(arg);
}

}  // namespace Game
