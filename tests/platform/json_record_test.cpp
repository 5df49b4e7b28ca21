/*
 * Pins the text platform::ToJson writes for structs registered with PLATFORM_JSON_RECORD, and what
 * platform::FromJson makes of complete, partial, mistyped and broken text. The structs have
 * default values and memberwise equality, so a test compares a whole parsed record with one
 * expected value. ExpectExactText carries the round trip from value to text, back to a value and
 * to text again. WarningCounter takes over the log sink for a scope, which lets a test tell a
 * silent fallback to defaults from a rejected text that logs a warning.
 */
#include "platform/json/json_record.h"

#include "platform/log.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The member initializers matter to the tests: they are the values left in place when a JSON
// member is missing or has the wrong type.
struct CardData {
    int suit = 0;
    int rank = 0;
    bool flip = false;
    bool operator==(const CardData&) const = default;
};
// The argument order is the order of the members in the written text and each name is its JSON
// key, so renaming or reordering here changes the text the tests expect.
PLATFORM_JSON_RECORD(CardData, suit, rank, flip)

struct SlotData {
    int anchorIndex = 0;
    std::vector<CardData> cards;
    bool operator==(const SlotData&) const = default;
};
PLATFORM_JSON_RECORD(SlotData, anchorIndex, cards)

struct MoveData {
    int from = 0;
    int to = 0;
    int count = 0;
    bool flip = false;
    int score = 0;
    bool reverse = false;
    bool operator==(const MoveData&) const = default;
};
PLATFORM_JSON_RECORD(MoveData, from, to, count, flip, score, reverse)

struct ScoreData {
    int score = 0;
    int moves = 0;
    int timeElapse = 0;
    bool operator==(const ScoreData&) const = default;
};
PLATFORM_JSON_RECORD(ScoreData, score, moves, timeElapse)

struct StatisticsData {
    int gamePlayed = 0;
    int gameWon = 0;
    int winningStreak = 0;
    bool lastGameResult = false;
    int bestMoves = 0;
    int bestScore = 0;
    int bestTime = 0;
    // Wider than the int fields beside it, so a total past 2147483647 still fits; the tests write
    // and read INT64_MAX through it.
    std::int64_t cumulativeScore = 0;
    bool operator==(const StatisticsData&) const = default;
};
PLATFORM_JSON_RECORD(StatisticsData, gamePlayed, gameWon, winningStreak, lastGameResult, bestMoves, bestScore,
                     bestTime, cumulativeScore)

struct HighScoreData {
    int score = 0;
    int moves = 0;
    int time = 0;
    std::string date;
    bool operator==(const HighScoreData&) const = default;
};
PLATFORM_JSON_RECORD(HighScoreData, score, moves, time, date)

struct MixedData {
    // One record that combines the kinds of field the other structs lack: floating point, nested
    // vectors and a registered record as a member.
    double ratio = 0;
    float scale = 0;
    std::int64_t big = 0;
    std::string name{};
    std::vector<std::vector<int>> grid{};
    ScoreData best{};
    bool operator==(const MixedData&) const = default;
};
PLATFORM_JSON_RECORD(MixedData, ratio, scale, big, name, grid, best)

// Counts warning lines for the life of the test.
class WarningCounter {
public:
    // The sink captures this, so the counter must stay at one address while installed. count_ is
    // declared before previous_ and is therefore zero before SetSink, run by the initializer of
    // previous_, can let a warning in.
    WarningCounter()
        : previous_(platform::Log::SetSink([this](platform::Log::Level level, std::string_view) {
              count_ += level == platform::Log::Level::warning ? 1 : 0;
          })) {}
    // Puts back the sink that was active at construction. Counters that overlap must end in
    // reverse order, which block scope ensures.
    ~WarningCounter() { platform::Log::SetSink(std::move(previous_)); }
    int Count() const { return count_; }

private:
    int count_ = 0;
    platform::Log::Sink previous_;
};

// value writes as exactly text, and text reads back as value and writes again unchanged.
template <class T> void ExpectExactText(const T& value, const std::string& text) {
    SCOPED_TRACE(text);
    EXPECT_EQ(platform::ToJson(value), text);
    const std::optional<T> back = platform::FromJson<T>(text);
    // Leaves the helper before an empty optional is dereferenced below. It returns from this
    // function only, so the calling test goes on with its next record.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, value);
    EXPECT_EQ(platform::ToJson(*back), text);
}

TEST(JsonRecordTest, StoredRecordsMatchTheirTextByteForByte) {
    WarningCounter warnings;
    ExpectExactText(
        SlotData{9, {{3, 12, false}, {1, 4, true}}},
        R"({"anchorIndex":9,"cards":[{"suit":3,"rank":12,"flip":false},{"suit":1,"rank":4,"flip":true}]})");
    ExpectExactText(std::vector<MoveData>{{6, 5, 3, false, 0, true}, {9, 0, 1, true, 15, false}},
                    R"([{"from":6,"to":5,"count":3,"flip":false,"score":0,"reverse":true},)"
                    R"({"from":9,"to":0,"count":1,"flip":true,"score":15,"reverse":false}])");
    ExpectExactText(ScoreData{135, 87, 412}, R"({"score":135,"moves":87,"timeElapse":412})");
    ExpectExactText(StatisticsData{12, 5, 2, true, 95, 1320, 187, 5210},
                    R"({"gamePlayed":12,"gameWon":5,"winningStreak":2,"lastGameResult":true,"bestMoves":95,)"
                    R"("bestScore":1320,"bestTime":187,"cumulativeScore":5210})");
    ExpectExactText(std::vector<HighScoreData>{{1320, 95, 187, "2024-3-7"}, {880, 130, 402, "2024-3-6"}},
                    R"([{"score":1320,"moves":95,"time":187,"date":"2024-3-7"},)"
                    R"({"score":880,"moves":130,"time":402,"date":"2024-3-6"}])");
    // Default values are written out rather than left out, and an empty vector becomes [] rather
    // than null.
    ExpectExactText(SlotData{}, R"({"anchorIndex":0,"cards":[]})");
    ExpectExactText(std::vector<ScoreData>{}, "[]");
    EXPECT_EQ(warnings.Count(), 0);
}

TEST(JsonRecordTest, NumbersStringsAndNestingRoundTrip) {
    // 1.0 must keep its fraction in the text, or it would come out as an integer. 0.25 has an
    // exact binary form, so the float gains no stray digits. The quotes and the newline are
    // escaped, while the two UTF-8 bytes at the end of the name pass through as they are.
    const MixedData value{1.0, 0.25f, INT64_MIN, "say \"hi\"\n\xc3\xbc", {{1, 2}, {}, {3}}, {7, 8, 9}};
    ExpectExactText(value, "{\"ratio\":1.0,\"scale\":0.25,\"big\":-9223372036854775808,"
                           "\"name\":\"say \\\"hi\\\"\\n\xc3\xbc\",\"grid\":[[1,2],[],[3]],"
                           "\"best\":{\"score\":7,\"moves\":8,\"timeElapse\":9}}");
    // INT64_MAX has no exact double form, so this fails if the number takes a detour through
    // floating point in either direction.
    ExpectExactText(StatisticsData{.cumulativeScore = INT64_MAX},
                    R"({"gamePlayed":0,"gameWon":0,"winningStreak":0,"lastGameResult":false,"bestMoves":0,)"
                    R"("bestScore":0,"bestTime":0,"cumulativeScore":9223372036854775807})");
    // Whole numbers are fine for floating point fields.
    EXPECT_EQ(platform::FromJson<MixedData>(R"({"ratio":2,"scale":-3})"),
              (MixedData{.ratio = 2, .scale = -3}));
}

TEST(JsonRecordTest, WritesDeclaredOrderWhateverOrderItRead) {
    // The input is in reverse order, lacks moves and holds an unknown member with nested content.
    // The unknown one is skipped, moves stays 0, and the output follows the macro's order.
    const auto score = platform::FromJson<ScoreData>(R"({"timeElapse":3,"bonus":{"x":[1,2]},"score":1})");
    ASSERT_TRUE(score.has_value());
    EXPECT_EQ(platform::ToJson(*score), R"({"score":1,"moves":0,"timeElapse":3})");
}

TEST(JsonRecordTest, MissingMembersKeepDefaults) {
    // Comparing an optional with a plain value is false when the optional is empty, so these lines
    // also check that parsing succeeded.
    EXPECT_EQ(platform::FromJson<ScoreData>("{}"), ScoreData{});
    EXPECT_EQ(platform::FromJson<ScoreData>(R"({"moves":87})"), (ScoreData{0, 87, 0}));
    EXPECT_EQ(platform::FromJson<SlotData>(R"({"cards":[{"rank":4},{}]})"),
              (SlotData{0, {{0, 4, false}, {}}}));
    EXPECT_EQ(platform::FromJson<HighScoreData>(R"({"score":5})"), (HighScoreData{5, 0, 0, ""}));
    // Parentheses give one default move; the empty object still counts as an element.
    EXPECT_EQ(platform::FromJson<std::vector<MoveData>>("[{}]"), std::vector<MoveData>(1));
}

TEST(JsonRecordTest, MistypedMembersKeepDefaultsWithoutThrowing) {
    WarningCounter warnings;
    // A number inside a string, a fraction for an int and a null each leave their own field at 0
    // without spoiling the record.
    EXPECT_EQ(platform::FromJson<ScoreData>(R"({"score":"135","moves":87.5,"timeElapse":null})"),
              ScoreData{});
    // Booleans and numbers do not convert into each other: 1 is not true and true is not 1. The
    // valid bestTime beside them is still read.
    EXPECT_EQ(platform::FromJson<StatisticsData>(R"({"lastGameResult":1,"gamePlayed":true,"bestTime":7})"),
              StatisticsData{.bestTime = 7});
    EXPECT_EQ(platform::FromJson<SlotData>(R"({"anchorIndex":[1],"cards":{"suit":1}})"), SlotData{});
    // A bad element becomes a default card instead of being dropped, so the card with suit 2 keeps
    // index 1.
    EXPECT_EQ(platform::FromJson<SlotData>(R"({"cards":[5,{"suit":2},"x"]})"),
              (SlotData{0, {{}, {2, 0, false}, {}}}));
    EXPECT_EQ(platform::FromJson<HighScoreData>(R"({"date":7,"time":"7"})"), HighScoreData{});
    // The fallback works at the innermost level: "2" turns into 0 inside its row, while 3, which
    // is no row, turns into an empty row.
    EXPECT_EQ(platform::FromJson<MixedData>(R"({"ratio":"1","name":["x"],"grid":[[1,"2"],3],"best":[]})"),
              (MixedData{.grid = {{1, 0}, {}}}));
    // Numbers that do not fit the field are as wrong as strings.
    EXPECT_EQ(
        platform::FromJson<ScoreData>(R"({"score":4294967296,"moves":-2147483649,"timeElapse":2147483647})"),
        (ScoreData{0, 0, INT_MAX}));
    // One more than INT64_MAX, so it falls back to 0 instead of wrapping to a negative total.
    EXPECT_EQ(platform::FromJson<StatisticsData>(R"({"cumulativeScore":9223372036854775808})"),
              StatisticsData{});
    EXPECT_EQ(warnings.Count(), 0);
}

TEST(JsonRecordTest, TextThatIsNotTheRecordGivesNothingAndOneWarning) {
    // Some of these are not valid JSON, such as the cut-off object and the trailing comma. The
    // others are valid, but their root is not an object, which a single record needs.
    const std::string_view texts[] = {
        "",          "not json", R"({"score":)", R"({"score":1}})", "\xff\xfe", "[1,2", "[]", "42",
        R"("text")", "null",     "true",         R"({"score":1,})",
    };
    for (const std::string_view text : texts) {
        SCOPED_TRACE(text);
        // A new counter for each text, so one that logs twice cannot make up for one that logs
        // nothing.
        WarningCounter warnings;
        EXPECT_EQ(platform::FromJson<ScoreData>(text), std::nullopt);
        EXPECT_EQ(warnings.Count(), 1);
    }
    // A vector needs an array at the root. The object is refused with the one warning counted
    // below; the empty array is a valid empty list and adds none.
    WarningCounter warnings;
    EXPECT_EQ(platform::FromJson<std::vector<MoveData>>(R"({"from":1})"), std::nullopt);
    EXPECT_EQ(platform::FromJson<std::vector<MoveData>>("[]"), std::vector<MoveData>{});
    EXPECT_EQ(warnings.Count(), 1);
}

TEST(JsonRecordTest, InvalidUtf8IsReplacedRatherThanThrown) {
    // The byte ff cannot occur in UTF-8, so the writer puts the three-byte replacement character
    // in its place. The value read back then differs from the original, which rules out
    // ExpectExactText here.
    const std::string text = platform::ToJson(HighScoreData{1, 2, 3, "bad \xff byte"});
    EXPECT_EQ(text, "{\"score\":1,\"moves\":2,\"time\":3,\"date\":\"bad \xef\xbf\xbd byte\"}");
    EXPECT_EQ(platform::FromJson<HighScoreData>(text), (HighScoreData{1, 2, 3, "bad \xef\xbf\xbd byte"}));
}

} // namespace
