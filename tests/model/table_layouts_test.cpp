// Field positions of the settings and league-table records, checked against the byte offsets
// the files have always had.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/settings_records.h"
#include "model/table_records.h"

namespace zentor {
namespace {

// Joins two bytes, low one first: D5 07 at offset 11 of the schedule record reads as 0x07D5, which
// is 2005. The caller must make sure at + 1 is inside the vector, since the index is unchecked.
std::uint16_t I16At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
// The top byte is widened to unsigned before its shift, because shifting a byte of 0x80 or more by
// 24 as an int would run into the sign bit. The result is unsigned, so a stored -1 has to be
// compared with 0xFFFFFFFF.
std::uint32_t I32At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16)) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
// Takes exactly len bytes, so a check covers the start of a text field and says nothing about the
// padding after it.
std::string TextAt(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t len) {
  return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + len));
}

TEST(SettingsLayout, PreferenceFieldsSitAtTheirOffsets) {
  PrefsRecord p;
  // This array counts from 1: element 11 lands at byte 10.
  p.LeaderCategoryOn[11] = 1;
  p.DatabasePrintMax = 2;
  p.ShortPlayByPlay = 3;
  // The two halves differ, so swapped bytes would read as 0x3412 and fail.
  p.DefensePlayClockSetting = 0x1234;
  p.OffensePlayClockSetting = 0x0506;
  p.PbpBackColour = 16777215;
  p.PbpForeColour = 255;
  p.DisplayStyle = 1;
  p.PbpFontMarker = 8;
  p.LeadersConferenceChoice = 21;
  p.MyScreenName = "Coach";
  p.MyIpAddress = "127.0.0.1";
  p.PbpPause = 5;
  p.LineupTabShown[2] = 4;
  p.RefereeWindowLeft = 1000;
  p.RefereeWindowTop = -1;
  p.ShowLiveUpdates = 1;
  p.LiveWindowTop = 77;
  p.LiveWindowLeft = 88;
  p.ScreenTabFontMarker = 1;
  p.DisplayInset = 1;
  p.MailServer = "smtp.league.test";
  p.MailPort = 587;
  p.MailSender = "commissioner@league.test";
  p.MailUser = "commissioner";
  p.MailSecurity = 1;
  auto b = Pack(p);
  // The last field checked, MailSecurity, sits at byte 412 and so closes the record.
  ASSERT_EQ(b.size(), 413u);
  EXPECT_EQ(b[10], 1);
  EXPECT_EQ(b[104], 2);
  EXPECT_EQ(b[105], 3);
  EXPECT_EQ(I16At(b, 108), 0x1234);
  EXPECT_EQ(I16At(b, 110), 0x0506);
  EXPECT_EQ(I32At(b, 120), 16777215u);
  EXPECT_EQ(I32At(b, 124), 255u);
  EXPECT_EQ(b[132], 1);
  EXPECT_EQ(b[133], 8);
  EXPECT_EQ(b[141], 21);
  EXPECT_EQ(TextAt(b, 149, 5), "Coach");
  EXPECT_EQ(TextAt(b, 174, 9), "127.0.0.1");
  EXPECT_EQ(b[201], 5);
  EXPECT_EQ(b[204], 4);
  EXPECT_EQ(I32At(b, 208), 1000u);
  EXPECT_EQ(I32At(b, 212), 0xFFFFFFFFu);
  EXPECT_EQ(b[216], 1);
  EXPECT_EQ(I32At(b, 217), 77u);
  EXPECT_EQ(I32At(b, 221), 88u);
  EXPECT_EQ(b[226], 1);
  EXPECT_EQ(b[227], 1);
  EXPECT_EQ(TextAt(b, 228, 16), "smtp.league.test");
  EXPECT_EQ(I32At(b, 288), 587u);
  EXPECT_EQ(TextAt(b, 292, 24), "commissioner@league.test");
  EXPECT_EQ(TextAt(b, 352, 12), "commissioner");
  EXPECT_EQ(b[412], 1);
}

TEST(SettingsLayout, RulesFieldsSitAtTheirOffsets) {
  RulesRecord r;
  r.SeasonUsageLevels[3] = 8;
  r.GameUsageLevels[1] = 1;
  r.InjuryFrequency = 3;
  r.GameFatigueMarker = 1;
  r.MinutesPerQuarter = 15;
  r.ChallengesMarker = 7;
  r.OvertimeMarker = 99;
  r.Reserved22 = "kept";
  auto b = Pack(r);
  ASSERT_EQ(b.size(), 2022u);
  EXPECT_EQ(b[3], 8);
  EXPECT_EQ(b[5], 1);
  EXPECT_EQ(b[10], 3);
  EXPECT_EQ(b[12], 1);
  EXPECT_EQ(b[15], 15);
  EXPECT_EQ(b[18], 7);
  EXPECT_EQ(b[21], 99);
  EXPECT_EQ(TextAt(b, 22, 4), "kept");
}

// The five game texts are 40 bytes apart: text 1 at 13, text 5 at 13 + 4 * 40 = 173, and the next
// field at 213.
TEST(TableLayout, ScheduleAndItsOlderForm) {
  ScheduleRecord s;
  s.GameStatus = "P";
  s.GameWeek = 12;
  s.HomeTeam = 7;
  s.HomeCoachKind = "C";
  s.VisitorTeam = 191;
  s.VisitorCoachKind = "H";
  s.ResultScore = "21-14";
  s.FormatYear = 2005;
  s.GameTexts[1] = "rusher";
  s.GameTexts[5] = "notable";
  s.ScoresGameNumber = 300;
  auto b = Pack(s);
  ASSERT_EQ(b.size(), 345u);
  EXPECT_EQ(TextAt(b, 0, 1), "P");
  EXPECT_EQ(b[1], 12);
  EXPECT_EQ(b[2], 7);
  EXPECT_EQ(TextAt(b, 3, 1), "C");
  EXPECT_EQ(b[4], 191);
  EXPECT_EQ(TextAt(b, 5, 1), "H");
  EXPECT_EQ(TextAt(b, 6, 5), "21-14");
  EXPECT_EQ(I16At(b, 11), 2005);
  EXPECT_EQ(TextAt(b, 13, 6), "rusher");
  EXPECT_EQ(TextAt(b, 173, 7), "notable");
  EXPECT_EQ(I16At(b, 213), 300);

  // The older record carries the same first eleven bytes.
  auto old = Unpacked<OldScheduleRecord>(std::vector<std::uint8_t>(b.begin(), b.begin() + 15));
  EXPECT_EQ(old.GameStatus.str(), "P");
  EXPECT_EQ(old.VisitorTeam, 191);
  EXPECT_EQ(old.ResultScore.str(), "21-14");
}

TEST(TableLayout, SmallTables) {
  ParkRecord park;
  park.ParkCity = "Anycity";
  park.ParkHomeAdvantage = 3;
  // Temperatures count from 1, with element 1 at byte 54 and element 6 at byte 59.
  park.ParkTemperatures[1] = 82;
  park.ParkTemperatures[6] = 25;
  auto pb = Pack(park);
  EXPECT_EQ(TextAt(pb, 25, 7), "Anycity");
  EXPECT_EQ(pb[53], 3);
  EXPECT_EQ(pb[54], 82);
  EXPECT_EQ(pb[59], 25);

  RecordBookEntry e;
  // 295 is more than a byte can hold, so both bytes of the field are tested.
  e.RecordValue = 295;
  e.RecordHolder = "Holder";
  e.TeamAbbreviation = "ABC";
  e.RecordDate = "12/01/1999";
  auto eb = Pack(e);
  EXPECT_EQ(I16At(eb, 0), 295);
  EXPECT_EQ(TextAt(eb, 2, 6), "Holder");
  EXPECT_EQ(TextAt(eb, 12, 3), "ABC");
  EXPECT_EQ(TextAt(eb, 15, 10), "12/01/1999");

  PlayoffRecord po;
  // The playoff arrays count from 0. Seeds therefore fill bytes 0 to 16, seventeen of them, and
  // the home teams start at 17.
  po.PlayoffSeeds[16] = 9;
  po.PlayoffHomeTeam[0] = 1;
  po.PlayoffVisitorTeam[15] = 2;
  po.PlayoffHomePoints[15] = 3;
  po.PlayoffStatsUpdate = 1;
  auto ob = Pack(po);
  EXPECT_EQ(ob[16], 9);
  EXPECT_EQ(ob[17], 1);
  EXPECT_EQ(ob[48], 2);
  EXPECT_EQ(ob[96], 3);
  EXPECT_EQ(ob[97], 1);
}

TEST(TableLayout, AddressBookAndDraft) {
  AddressBookRecord a;
  // Member arrays hold 51 entries, 0 to 50. Names start at 51 with 70 bytes each, which puts the
  // e-mails at 51 + 51 * 70 = 3621 and the report marks another 3570 bytes on, at 7191.
  a.MemberInUse[50] = 1;
  a.MemberNames[1] = "First";
  a.MemberEmails[0] = "e";
  a.MemberAutoReport[0] = 1;
  a.StatisticianMember = 4;
  a.AddressBookLeagueName = "League";
  a.MemberAddresses[50] = "10.0.0.1";
  auto ab = Pack(a);
  EXPECT_EQ(ab[50], 1);
  EXPECT_EQ(TextAt(ab, 51 + 70, 5), "First");
  EXPECT_EQ(TextAt(ab, 3621, 1), "e");
  EXPECT_EQ(ab[7191], 1);
  EXPECT_EQ(ab[7242], 4);
  EXPECT_EQ(TextAt(ab, 7244, 6), "League");
  EXPECT_EQ(TextAt(ab, 7284 + 50 * 25, 8), "10.0.0.1");

  DraftStateRecord d;
  d.DraftRounds = 7;
  // The round is the index that moves fastest, with 50 rounds stored per pick. Round 3 of pick 2
  // is thus 2 + 50 * 1 bytes past the table's start at 7.
  d.DraftPickTeam(3, 2) = 44;  // round 3, pick 2
  // The last cell of the second table, 49 + 50 * 191 = 9599 bytes past its start at 9607, which
  // gives 19206. The kinds follow directly, counted from 1.
  d.DraftPickMade(50, 192) = 1;
  d.DraftGMKind[1] = 1;
  d.DraftGMKind[192] = 1;
  d.DraftFormatMark = 99;
  auto db = Pack(d);
  EXPECT_EQ(db[2], 7);
  EXPECT_EQ(db[7 + 2 + 50 * 1], 44);
  EXPECT_EQ(db[19206], 1);
  EXPECT_EQ(db[19207], 1);
  EXPECT_EQ(db[19398], 1);
  EXPECT_EQ(db[19399], 99);

  DraftPickRecord pick;
  pick.DraftPickText[192] = "last";
  auto kb = Pack(pick);
  EXPECT_EQ(TextAt(kb, 25 * 191, 4), "last");
}

}  // namespace
}  // namespace zentor
