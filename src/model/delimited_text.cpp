/*
 * Splits comma-separated text into lines of items, converts items to whole numbers and builds such
 * lines for writing. ReadDelimitedLines takes apart the form that DelimitedLine produces. Flatten
 * drops the grouping by line, and ItemToLong works on one item, quoted or not.
 */
#include "model/delimited_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "model/arith.h"

namespace zentor {

std::vector<std::vector<TextItem>> ReadDelimitedLines(std::string_view content) {
  std::vector<std::vector<TextItem>> lines;
  std::size_t pos = 0;
  while (pos < content.size()) {
    std::size_t end = content.find('\n', pos);
    if (end == std::string_view::npos) end = content.size();
    std::string_view line = content.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (Trim(line).empty()) continue;

    std::vector<TextItem> items;
    std::size_t i = 0;
    // Each pass takes one item and leaves i at its comma or at the line end. A trailing comma
    // gives one more, empty item, so a line of `a,` yields two.
    while (true) {
      while (i < line.size() && line[i] == ' ') ++i;
      TextItem item;
      if (i < line.size() && line[i] == '"') {
        const std::size_t close = line.find('"', i + 1);
        // Without a closing quote the text runs to the line end. Anything between the closing
        // quote and the next comma is dropped.
        const std::size_t stop = close == std::string_view::npos ? line.size() : close;
        item.text = std::string(line.substr(i + 1, stop - i - 1));
        item.quoted = true;
        i = stop == line.size() ? stop : stop + 1;
        const std::size_t comma = line.find(',', i);
        i = comma == std::string_view::npos ? line.size() : comma;
      } else {
        const std::size_t comma = line.find(',', i);
        const std::size_t stop = comma == std::string_view::npos ? line.size() : comma;
        item.text = Trim(line.substr(i, stop - i));
        i = stop;
      }
      items.push_back(std::move(item));
      if (i >= line.size()) break;
      ++i;  // past the comma
    }
    lines.push_back(std::move(items));
  }
  return lines;
}

std::vector<TextItem> Flatten(const std::vector<std::vector<TextItem>>& lines) {
  std::vector<TextItem> all;
  for (const auto& line : lines) all.insert(all.end(), line.begin(), line.end());
  return all;
}

bool ItemToLong(const TextItem& item, Long& out) {
  const std::string text = Trim(item.text);
  // An empty item counts as 0, not as a failure.
  if (text.empty()) {
    out = 0;
    return true;
  }
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || !std::isfinite(value)) return false;
  // Tested before the cast, because converting a double outside the integer type's range is
  // undefined.
  if (value > 2147483647.0 || value < -2147483648.0) return false;
  out = static_cast<Long>(RoundHalfEven(value));
  return true;
}

void DelimitedLine::Separate() {
  // The comma goes in front of every item but the first; one left at the end would read back as an
  // extra empty item.
  if (!first_) line_ += ',';
  first_ = false;
}

DelimitedLine& DelimitedLine::Text(std::string_view text) {
  Separate();
  line_ += '"';
  for (char c : text) line_ += c == '"' ? '\'' : c;
  line_ += '"';
  return *this;
}

DelimitedLine& DelimitedLine::Number(long value) {
  Separate();
  line_ += std::to_string(value);
  return *this;
}

}  // namespace zentor
