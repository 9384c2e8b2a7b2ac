// Settings records: preferences, league rules and the team list.
#pragma once

#include "model/codec.h"
#include "model/types.h"

namespace zentor {

inline constexpr std::size_t kPrefsRecordLength = 10000;
inline constexpr std::size_t kRulesRecordLength = 30000;
inline constexpr std::size_t kTeamListRecordLength = 15;

// Program preferences (record 1 of the preference record file, 413 bytes used). Fields without
// a name of their own belong to the screens that use them (player database, leaders, cards).
struct PrefsRecord {
  Vb<Byte, 1, 12> LeaderCategoryOn;  // element 11 (byte 10) is also the database fumble switch
  Vb<Byte, 1, 32> MaxText;           // lines per leader category
  Vb<Byte, 1, 32> OptionText;        // length of each secondary leader board
  Vb<Byte, 1, 7> DatabaseSettingsA;
  Vb<Byte, 1, 21> DatabaseSettingsB;
  Byte DatabasePrintMax = 0;
  Byte ShortPlayByPlay = 0;
  Byte UsePlayClock = 0;
  Byte Reserved107 = 0;
  Integer DefensePlayClockSetting = 0;  // seconds = value + 5
  Integer OffensePlayClockSetting = 0;
  Byte OffensiveStatsOnField = 0;
  Byte DefensiveStatsOnField = 0;
  Byte PlayerFontSize = 0;
  Byte Reserved115 = 0;
  Byte ShowVideo = 0;
  Vb<Byte, 1, 3> Reserved117;
  Long PbpBackColour = 0;
  Long PbpForeColour = 0;
  Byte UniformNumbersShown = 0;
  Byte EndZoneLogosShown = 0;
  Byte Reserved130 = 0;
  Byte VideoSpeed = 0;
  Byte DisplayStyle = 0;   // 0 vertical, 1 horizontal
  Byte PbpFontMarker = 0;  // 8 once the play-by-play font defaults were set
  Byte PbpFontBold = 0;
  Byte PbpFontSize = 0;
  Byte PlayerFontBold = 0;
  Byte HideOffensiveOptions = 0;
  Byte SoundEffects = 0;
  Byte TeamTdMusic = 0;
  Byte LeadersStatSetChoice = 0;     // 0 or 1
  Byte LeadersConferenceChoice = 0;  // 0..21
  Byte OpeningFontSize = 0;
  Byte OpeningFontMarker = 0;  // 8 once OpeningFontSize was set
  Byte OpeningLeaderSort = 0;
  Byte OpeningLeaderSortMarker = 0;  // 8 once OpeningLeaderSort was set
  Byte WhistleSound = 0;
  Byte WhistleSoundMarker = 0;  // 1 once WhistleSound was set
  Byte DatabaseSetting148 = 0;
  FixedText<25> MyScreenName;
  FixedText<25> MyIpAddress;
  Byte ReceiveLiveScores = 0;
  Byte SendLiveScores = 0;
  Byte PbpPause = 0;
  Byte CardSizeChoice = 0;
  Vb<Byte, 1, 2> LineupTabShown;  // per side
  Byte ClickToHidePbp = 0;
  Byte PenaltyDisplayPause = 0;
  Byte PlayerLabelBorder = 0;
  Long RefereeWindowLeft = 0;
  Long RefereeWindowTop = 0;
  Byte ShowLiveUpdates = 0;
  Long LiveWindowTop = 0;
  Long LiveWindowLeft = 0;
  Byte ScreenTabFont = 0;
  Byte ScreenTabFontMarker = 0;  // 1 once ScreenTabFont was set
  Byte DisplayInset = 0;
  // The mail account; its password is never stored.
  FixedText<60> MailServer;
  Long MailPort = 0;  // 0 = the standard port
  FixedText<60> MailSender;
  FixedText<60> MailUser;
  Byte MailSecurity = 0;  // 0 encrypted when offered, 1 encryption required, 2 none

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.LeaderCategoryOn), io(r.MaxText), io(r.OptionText), io(r.DatabaseSettingsA);
    io(r.DatabaseSettingsB), io(r.DatabasePrintMax), io(r.ShortPlayByPlay), io(r.UsePlayClock);
    io(r.Reserved107), io(r.DefensePlayClockSetting), io(r.OffensePlayClockSetting);
    io(r.OffensiveStatsOnField), io(r.DefensiveStatsOnField), io(r.PlayerFontSize), io(r.Reserved115);
    io(r.ShowVideo), io(r.Reserved117), io(r.PbpBackColour), io(r.PbpForeColour), io(r.UniformNumbersShown);
    io(r.EndZoneLogosShown), io(r.Reserved130), io(r.VideoSpeed), io(r.DisplayStyle), io(r.PbpFontMarker);
    io(r.PbpFontBold), io(r.PbpFontSize), io(r.PlayerFontBold), io(r.HideOffensiveOptions);
    io(r.SoundEffects), io(r.TeamTdMusic), io(r.LeadersStatSetChoice), io(r.LeadersConferenceChoice);
    io(r.OpeningFontSize), io(r.OpeningFontMarker), io(r.OpeningLeaderSort), io(r.OpeningLeaderSortMarker);
    io(r.WhistleSound), io(r.WhistleSoundMarker), io(r.DatabaseSetting148), io(r.MyScreenName);
    io(r.MyIpAddress), io(r.ReceiveLiveScores), io(r.SendLiveScores), io(r.PbpPause), io(r.CardSizeChoice);
    io(r.LineupTabShown), io(r.ClickToHidePbp), io(r.PenaltyDisplayPause), io(r.PlayerLabelBorder);
    io(r.RefereeWindowLeft), io(r.RefereeWindowTop), io(r.ShowLiveUpdates), io(r.LiveWindowTop);
    io(r.LiveWindowLeft), io(r.ScreenTabFont), io(r.ScreenTabFontMarker), io(r.DisplayInset);
    io(r.MailServer), io(r.MailPort), io(r.MailSender), io(r.MailUser), io(r.MailSecurity);
  }
};

// League rules (record 1 of the rules record file, 2022 bytes used).
struct RulesRecord {
  Vb<Byte, 0, 3> SeasonUsageLevels;  // levels 1..3, in steps of 5 %
  Vb<Byte, 0, 3> GameUsageLevels;
  Byte SpecialTeamsUsage = 0;
  Byte QbGameUsage = 0;
  Byte InjuryFrequency = 0;  // 1..5
  Byte GameFatigueRule = 0;
  Byte GameFatigueMarker = 0;  // 1 once GameFatigueRule was set
  Byte AllowAudibles = 0;
  Byte HomeAdvantageOverride = 0;  // 0 = each stadium's own
  Byte MinutesPerQuarter = 0;
  Byte MinutesMarker = 0;  // 1 once MinutesPerQuarter was set
  Byte ChallengesPerTeam = 0;
  Byte ChallengesMarker = 0;  // 7 once ChallengesPerTeam was set
  Byte HighSchoolRules = 0;
  Byte PlayOvertime = 0;
  Byte OvertimeMarker = 0;  // 99 once PlayOvertime was set
  FixedText<2000> Reserved22;

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.SeasonUsageLevels), io(r.GameUsageLevels), io(r.SpecialTeamsUsage), io(r.QbGameUsage);
    io(r.InjuryFrequency), io(r.GameFatigueRule), io(r.GameFatigueMarker), io(r.AllowAudibles);
    io(r.HomeAdvantageOverride), io(r.MinutesPerQuarter), io(r.MinutesMarker), io(r.ChallengesPerTeam);
    io(r.ChallengesMarker), io(r.HighSchoolRules), io(r.PlayOvertime), io(r.OvertimeMarker), io(r.Reserved22);
  }
};

// One entry of the team list: record n is the name of team number n (blank = unused).
struct TeamListRecord {
  FixedText<15> Name;

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.Name);
  }
};

static_assert(codec::PackedSize<PrefsRecord>() == 413);
static_assert(codec::PackedSize<RulesRecord>() == 2022);
static_assert(codec::PackedSize<TeamListRecord>() == 15);

}  // namespace zentor
