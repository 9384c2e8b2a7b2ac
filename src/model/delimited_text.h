// The delimited text form of the settings files: each written line holds comma-separated
// items, texts in double quotes and numbers in plain decimal; reading takes the items one by
// one across lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/types.h"

namespace zentor {

struct TextItem {
  std::string text;
  bool quoted = false;
};

// The items of a text, line by line; blank lines hold no item.
std::vector<std::vector<TextItem>> ReadDelimitedLines(std::string_view content);
// All items one after another, as a reader going across lines sees them.
std::vector<TextItem> Flatten(const std::vector<std::vector<TextItem>>& lines);

// The item as a whole number; false (and `out` untouched) when it is not a number.
bool ItemToLong(const TextItem& item, Long& out);

// Builds one written line.
class DelimitedLine {
 public:
  // A double quote inside the text would end the item early on reading; it becomes a single one.
  DelimitedLine& Text(std::string_view text);
  DelimitedLine& Number(long value);
  // The line with its line break.
  std::string str() const { return line_ + "\r\n"; }

 private:
  void Separate();
  std::string line_;
  bool first_ = true;
};

}  // namespace zentor
