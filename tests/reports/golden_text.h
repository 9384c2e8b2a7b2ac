// Reports compared with their kept text in tests/fixtures/reports. Set ZENTOR_REGENERATE_GOLDEN=1
// to rewrite the files after a deliberate change of format or engine.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zentor::testing_golden {

inline void CompareWithGolden(const std::vector<std::string>& lines, const std::string& name) {
  const std::string path = std::string(ZENTOR_FIXTURES) + "/reports/" + name;
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  if (std::getenv("ZENTOR_REGENERATE_GOLDEN")) std::ofstream(path, std::ios::binary) << text;
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  std::stringstream kept;
  kept << in.rdbuf();
  EXPECT_EQ(text, kept.str()) << name;
}

}  // namespace zentor::testing_golden
