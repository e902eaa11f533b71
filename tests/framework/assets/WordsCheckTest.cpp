/*
 * Checks names against the banned-word list. The first CheckWord starts the load, checks made
 * before it finishes are answered together in call order, and later ones are answered inside the
 * call. The list is static, so a test that swaps the file must reset WordsCheck first.
 */
#include "framework/assets/WordsCheck.h"

#include <gtest/gtest.h>

#include "AssetWorld.h"
#include "engine/core/Log.h"

namespace Module {
namespace {

using Testing::AssetWorld;
using WordsCheckTest = AssetWorld;

constexpr const char* kList = "Assets/Bundles/Config/chinese_dictionary.txt";

TEST_F(WordsCheckTest, BannedWordCases) {
    struct Case {
        const char* file;
        const char* name;
        bool clean;
    };
    // A name is banned if it contains a listed word anywhere: "theadmin" contains "admin". An
    // empty line must not count as a word, because an empty string is found in every name.
    const Case cases[] = {
        {"admin\n管理员\n", "勇敢的探险家", true},
        {"admin\n管理员\n", "超级管理员", false},
        {"admin\r\n管理员\r\n", "theadmin", false},   // CRLF: the word without its CR
        {"admin\r\n管理员\r\n", "勇敢的探险家", true},  // CRLF must not let every name pass... nor ban every name
        {"admin\n\n\ngm", "player", true},             // empty lines do not ban every name
        {"", "anything", true},
    };
    for (const Case& c : cases) {
        WordsCheck::Reset();
        engine::Assets::RegisterText(kList, c.file);
        // Stays unset if the callback never runs, so a missing answer differs from a "banned" one.
        std::optional<bool> answer;
        WordsCheck::CheckWord(c.name, [&](bool clean) { answer = clean; });
        Frames(1);
        EXPECT_EQ(answer, c.clean) << c.name;
    }
}

TEST_F(WordsCheckTest, ChecksBeforeTheLoadAnswerInOrder) {
    std::vector<std::string> answers;
    WordsCheck::CheckWord("客服小王", [&](bool clean) { answers.push_back(clean ? "clean" : "banned"); });
    WordsCheck::CheckWord("探险家", [&](bool clean) { answers.push_back(clean ? "clean" : "banned"); });
    EXPECT_EQ(engine::Assets::pendingCount(), 1u);
    Frames(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"banned", "clean"}));
    // The size of the repository's own list, which this test uses unchanged.
    EXPECT_EQ(WordsCheck::content().size(), 5u);
    WordsCheck::CheckWord("gamemaster1", [&](bool clean) { answers.push_back(clean ? "clean" : "banned"); });
    EXPECT_EQ(answers.back(), "banned");  // at once
}

TEST_F(WordsCheckTest, AMissingListAnswersWithAnEmptyList) {
    // The temporary folder holds no list. The callback must still run, with zero words, so that
    // callers are not left waiting.
    engine::Assets::SetRoots({root});
    engine::LogCapture log;
    std::optional<size_t> size;
    WordsCheck::Init([&](const std::vector<std::string>& words) { size = words.size(); });
    Frames(1);
    EXPECT_EQ(size, 0u);
    EXPECT_TRUE(log.HasError("WordsCheck: the banned-word list cannot be loaded"));
}

}  // namespace
}  // namespace Module
