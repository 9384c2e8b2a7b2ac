/*
 * Reads a typed whole number by trimming it, taking off a plus sign and requiring the conversion
 * to use up all that is left.
 */
#include "league/typed_values.h"

#include <charconv>
#include <system_error>

#include "model/arith.h"

namespace zentor {

std::optional<long> TypedWholeNumber(std::string_view text) {
  const std::string trimmed = Trim(text);
  std::string_view digits = trimmed;
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    // from_chars takes a minus itself, so "+-5" would otherwise pass as -5.
    if (!digits.empty() && digits.front() == '-') return std::nullopt;
  }
  if (digits.empty()) return std::nullopt;
  long value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end test refuses "12a", which converts to 12 but stops at the letter.
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace zentor
