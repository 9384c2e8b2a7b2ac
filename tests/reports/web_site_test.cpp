// The league web site built from the fixture league after a seeded season: every page is a
// whole HTML document, every link reaches a page of the site, and league text is escaped.
#include "reports/web_site.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "model/league_state.h"
#include "model/settings_files.h"
#include "reports/team_report_season.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

long Count(const std::string& text, const std::string& what) {
  long n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A page of the site: a whole document, its blocks closed, its links on pages of the folder.
void ExpectSoundPage(const fs::path& page) {
  SCOPED_TRACE(page.filename().string());
  const std::string text = ReadText(page);
  EXPECT_EQ(text.rfind("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n", 0), 0u);
  EXPECT_EQ(text.substr(text.size() - 8), "</html>\n");
  for (const char* tag : {"html", "head", "title", "body", "pre", "ul", "li", "a", "h1", "h2", "p"}) {
    const std::string open = std::string("<") + tag;
    long opened = 0;
    for (auto at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
      const char next = text[at + open.size()];
      opened += next == '>' || next == ' ' ? 1 : 0;
    }
    EXPECT_EQ(opened, Count(text, std::string("</") + tag + ">")) << tag;
  }
  const std::regex href("href=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), href); it != std::sregex_iterator(); ++it) {
    const std::string target = (*it)[1];
    EXPECT_EQ(target.find('/'), std::string::npos) << target;
    EXPECT_TRUE(fs::exists(page.parent_path() / target)) << target;
  }
  // No markup character of league text reaches the page unescaped.
  EXPECT_EQ(text.find("<&>"), std::string::npos);
}

class WebSiteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_team_report::OpenPlayedSeason();
    std::error_code ec;
    fs::remove_all(WebFolder(), ec);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(WebFolder(), ec);
  }
};

TEST_F(WebSiteTest, EveryPageIsWholeAndEveryLinkReachesAPage) {
  // A team name with markup characters, in the league's team list for this build only.
  auto& names = State().tables.TeamNames;
  const std::string kept = names[1];
  names[1] = "Harbor <&> City";
  SaveTeamList();
  struct Restore {
    std::string name;
    ~Restore() {
      State().tables.TeamNames[1] = name;
      SaveTeamList();
    }
  } restore{kept};
  WebSiteChoice choice;
  choice.compare = choice.leaders = choice.team_pages = true;
  choice.box_scores = 1;
  choice.schedule = 1;
  const auto written = BuildWebSite(choice);
  // Home, records, leaders, two comparisons, eight teams, the ten latest games.
  EXPECT_EQ(written.size(), 5u + 8u + 10u);
  long pages = 0;
  for (const auto& entry : fs::directory_iterator(WebFolder())) {
    ExpectSoundPage(entry.path());
    ++pages;
  }
  EXPECT_EQ(pages, 23);
  const std::string home = ReadText(WebFolder() / kHomePage);
  EXPECT_NE(home.find("Harbor &lt;&amp;&gt; City"), std::string::npos);
  EXPECT_NE(home.find("href=\"team1.htm\""), std::string::npos);
  EXPECT_NE(home.find("Week 1"), std::string::npos);
  const std::string team = ReadText(WebFolder() / "team1.htm");
  EXPECT_NE(team.find("<title>Harbor &lt;&amp;&gt; City Mariners</title>"), std::string::npos);
}

TEST_F(WebSiteTest, WithNothingChosenOnlyTheHomeAndRecordsPagesAreWritten) {
  const auto written = BuildWebSite(WebSiteChoice{});
  EXPECT_EQ(written, (std::vector<std::string>{std::string(kHomePage), std::string(kRecordsPage)}));
  ExpectSoundPage(WebFolder() / kHomePage);
}

TEST(WebSiteText, RecordBytesBecomeUtf8) {
  EXPECT_EQ(Windows1252ToUtf8("Jos\xE9"), "Jos\xC3\xA9");
  EXPECT_EQ(Windows1252ToUtf8("\x80"), "\xE2\x82\xAC");
  EXPECT_EQ(PageText("A&B <\"x\">"), "A&amp;B &lt;&quot;x&quot;&gt;");
}

}  // namespace
}  // namespace zentor
