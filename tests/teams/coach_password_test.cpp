/*
 * Checks how coach passwords are digested, set, matched and cleared, and how a password stored as
 * plain text turns into a digest on the first right entry. The first tests need only values and a
 * single record. The LegacyPasswordTest cases put the same record into the store and into a file,
 * then call CheckCoachPassword and compare both places.
 */
#include "teams/coach_password.h"

#include <gtest/gtest.h>

#include <string>

#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

// Takes all 12 bytes of the field as they lie, so a search also sees bytes that a trimmed string
// might drop.
std::string Bytes(const CoachRecord& coach) {
  return std::string(coach.CoachPassword.bytes, 12);
}

TEST(CoachPasswordTest, TheDigestIsSaltedIteratedSha256FittedToTwelveCharacters) {
  // Worked out independently: the salt, then 8 characters of the 20,000th round.
  EXPECT_EQ(CoachPasswordDigest("Secret", "abc"),
            "\x01"
            "abcL9Hm2.7S");
  EXPECT_EQ(CoachPasswordDigest("  Secret ", "abc"),
            "\x01"
            "abcL9Hm2.7S");
  // One changed salt letter changes all eight digest characters.
  EXPECT_EQ(CoachPasswordDigest("Secret", "abd"),
            "\x01"
            "abdqU7lH7Li");
}

TEST(CoachPasswordTest, ASetPasswordIsKeptOnlyAsItsDigest) {
  CoachRecord coach;
  SetCoachPassword(coach, "  Blue42 ");
  EXPECT_EQ(coach.PasswordSet, 1);
  EXPECT_TRUE(IsCoachPasswordDigest(coach));
  EXPECT_EQ(Bytes(coach).find("Blue42"), std::string::npos);
  // The shorter search also catches a piece of the password left behind.
  EXPECT_EQ(Bytes(coach).find("Blue"), std::string::npos);

  const struct {
    const char* typed;
    bool matches;
  } cases[] = {{"Blue42", true}, {" Blue42  ", true}, {"blue42", false}, {"Blue4", false}, {"", false}};
  // Outer blanks do not count, but case does, and neither a shortened nor an empty entry matches.
  for (const auto& c : cases) EXPECT_EQ(CoachPasswordMatches(coach, c.typed), c.matches) << c.typed;

  ClearCoachPassword(coach);
  EXPECT_EQ(coach.PasswordSet, 0);
  EXPECT_TRUE(coach.CoachPassword.empty());
}

class LegacyPasswordTest : public fixture::LeagueFolderTest {
 protected:
  // Team 7's coach record holds "secret" in the clear, as an older version wrote it.
  void SetUp() override {
    // Must come first: it resets the store and selects the folder that LeagueFile is to use below.
    LeagueFolderTest::SetUp();
    auto& s = State();
    CoachRecord& coach = s.slots.CoachRec[1];
    coach.ProgramMarker = 56;
    // A mark outside the password, used later to show that the rest of the record survives the
    // rewrite.
    coach.OffenseOptions[2] = 7;
    coach.CoachPassword = "secret";
    coach.PasswordSet = 1;
    RecordFile(LeagueFile(kCoachFile), kCoachRecordLength).Write(7, coach);
    s.sel.TeamSlot = 1;
    // CheckCoachPassword is given no team, so the current slot and its team are set here to lead
    // to record 7.
    s.sel.SlotTeam[1] = 7;
  }
  // Reads the file anew on each call, so the tests see what was really written and not the store's
  // copy.
  static CoachRecord OnFile() {
    return RecordFile(LeagueFile(kCoachFile), kCoachRecordLength).Read<CoachRecord>(7);
  }
};

TEST_F(LegacyPasswordTest, AWrongEntryIsRefusedAndLeavesTheRecordAlone) {
  // The right password plus one letter, so a match on the beginning alone would show up here.
  EXPECT_FALSE(CheckCoachPassword("secrets"));
  EXPECT_EQ(State().teams.PasswordOk, "N");
  EXPECT_EQ(State().slots.CoachRec[1].CoachPassword.str(), "secret");
  EXPECT_EQ(OnFile().CoachPassword.str(), "secret");
}

TEST_F(LegacyPasswordTest, TheFirstRightEntryReplacesThePlainTextByItsDigestInMemoryAndOnFile) {
  EXPECT_TRUE(CheckCoachPassword(" secret "));
  EXPECT_EQ(State().teams.PasswordOk, "Y");
  const CoachRecord& coach = State().slots.CoachRec[1];
  EXPECT_TRUE(IsCoachPasswordDigest(coach));
  const CoachRecord on_file = OnFile();
  // Equal bytes mean equal salt too: store and file hold one and the same digest.
  EXPECT_EQ(Bytes(on_file), Bytes(coach));
  EXPECT_EQ(Bytes(on_file).find("secret"), std::string::npos);
  // Only the password changed on file.
  EXPECT_EQ(on_file.OffenseOptions[2], 7);
  EXPECT_EQ(on_file.PasswordSet, 1);
  // And the same password still opens.
  EXPECT_TRUE(CheckCoachPassword("secret"));
  // This entry is checked against the digest, where case still counts.
  EXPECT_FALSE(CheckCoachPassword("Secret"));
}

}  // namespace
}  // namespace zentor
