// Entry rules of the line editor for a 32-bit float destination. Each check looks at the whole
// entry, so a byte is refused exactly when the entry it completes breaks a rule.
#include "platform/input/entry_validation.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/text/digit_value.h"

namespace platform {
namespace {

constexpr EntryCheck kRefused{false, 0.0f};

// A decimal entry may not put its first significant digit more than 39 places before the point
// or 44 after it; on those two places its leading digits must stay within the largest and the
// smallest positive 32-bit float.
constexpr int32_t kHighestPosition = 39;
constexpr std::string_view kHighestDigits = "3402823";
constexpr int32_t kLowestPosition = -44;
constexpr std::string_view kLowestDigits = "1401298";
constexpr size_t kMaxZerosAfterPoint = 43;
constexpr size_t kMaxMantissaDigits = 8;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_exponent_letter(char c) {
  return c == 'E' || c == 'e';
}

// "&" alone, "&H" with up to 16 hexadecimal digits, "&O" with up to 22 octal digits.
EntryCheck check_prefixed_number(std::string_view text) {
  if (text.size() == 1) return {true, 0.0f};
  uint32_t base = 0;
  size_t max_digits = 0;
  if (text[1] == 'H' || text[1] == 'h') {
    base = 16;
    max_digits = 16;
  } else if (text[1] == 'O' || text[1] == 'o') {
    base = 8;
    max_digits = 22;
  } else {
    return kRefused;
  }
  const std::string_view digits = text.substr(2);
  if (digits.size() > max_digits) return kRefused;
  // 22 octal digits hold 66 bits; only a first digit of 0 or 1 keeps them within 64.
  if (base == 8 && digits.size() == max_digits && digits[0] > '1') return kRefused;
  uint64_t value = 0;
  for (const char c : digits) {
    const std::optional<uint32_t> digit = digit_value(c);
    if (!digit || *digit >= base) return kRefused;
    value = value * base + *digit;
  }
  return {true, static_cast<float>(value)};
}

// The pieces of a decimal number text; a lone "0" before the point counts as no integer digit.
struct DecimalParts {
  std::string_view integer_digits;
  std::string_view fraction_digits;
  bool has_exponent = false;
  bool negative_exponent = false;
  std::string_view exponent_digits;
};

// Reads the text left to right; nullopt when some byte breaks the form of a decimal number.
std::optional<DecimalParts> parse_decimal(std::string_view text) {
  DecimalParts parts;
  size_t i = 0;
  const size_t n = text.size();
  const auto take_digits = [&] {
    const size_t start = i;
    while (i < n && is_digit(text[i])) ++i;
    return text.substr(start, i - start);
  };
  if (i < n && text[i] == '-') ++i;
  if (i < n && text[i] == '0') {
    ++i;  // a 0 stands alone or right before the point, never before another digit
    if (i < n && text[i] != '.') return std::nullopt;
  } else {
    parts.integer_digits = take_digits();
  }
  bool letter_allowed = !parts.integer_digits.empty();
  if (i < n && text[i] == '.') {
    ++i;
    parts.fraction_digits = take_digits();
    const auto is_nonzero = [](char c) { return c != '0'; };
    const bool nonzero_seen =
        !parts.integer_digits.empty() ||
        std::any_of(parts.fraction_digits.begin(), parts.fraction_digits.end(), is_nonzero);
    letter_allowed = nonzero_seen && !parts.fraction_digits.empty();
  }
  if (i < n && is_exponent_letter(text[i])) {
    if (!letter_allowed) return std::nullopt;
    ++i;
    parts.has_exponent = true;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
      parts.negative_exponent = text[i] == '-';
      ++i;
    }
    parts.exponent_digits = take_digits();
    // The exponent's first digit may be 0 only when nothing follows it.
    if (parts.exponent_digits.size() > 1 && parts.exponent_digits[0] == '0') return std::nullopt;
  }
  if (i != n) return std::nullopt;
  return parts;
}

// Compares the first significant digits (at most 7) with a limit, digit by digit: the sign of the
// first digit that differs, or 0.
int32_t compare_leading_digits(std::string_view significant, std::string_view limit) {
  const size_t count = std::min({significant.size(), limit.size(), size_t{7}});
  for (size_t k = 0; k < count; ++k) {
    if (significant[k] != limit[k]) return significant[k] > limit[k] ? 1 : -1;
  }
  return 0;
}

bool within_float_limits(const DecimalParts& parts) {
  const std::string_view fraction = parts.fraction_digits;
  const size_t zeros_after_point = std::min(fraction.find_first_not_of('0'), fraction.size());
  if (zeros_after_point > kMaxZerosAfterPoint) return false;

  std::string mantissa(parts.integer_digits);
  mantissa += fraction;
  const size_t first_significant = mantissa.find_first_not_of('0');
  if (first_significant == std::string::npos) return true;  // no non-zero digit: the value is 0
  const std::string_view significant = std::string_view(mantissa).substr(first_significant);

  // The exponent saturates: far beyond the limits it only needs to stay beyond them.
  int64_t exponent = 0;
  for (const char c : parts.exponent_digits)
    exponent = std::min<int64_t>(exponent * 10 + (c - '0'), 1'000'000);
  if (parts.negative_exponent) exponent = -exponent;
  const int64_t position =
      (parts.integer_digits.empty() ? -static_cast<int64_t>(zeros_after_point)
                                    : static_cast<int64_t>(parts.integer_digits.size())) +
      exponent;
  if (position > kHighestPosition) return false;
  if (position == kHighestPosition && compare_leading_digits(significant, kHighestDigits) > 0) {
    return false;
  }
  if (position < kLowestPosition) return false;
  if (position == kLowestPosition && compare_leading_digits(significant, kLowestDigits) < 0) {
    return false;
  }

  // A fraction of the single digit 0 counts as no fraction digits.
  const size_t fraction_count = fraction == "0" ? 0 : fraction.size();
  if (fraction_count > 0) {
    const size_t digits = parts.integer_digits.empty()
                              ? fraction.size() - zeros_after_point
                              : parts.integer_digits.size() + fraction_count;
    if (digits > kMaxMantissaDigits) return false;
  }
  return true;
}

EntryCheck check_decimal_number(std::string_view text) {
  const std::optional<DecimalParts> parts = parse_decimal(text);
  if (!parts || !within_float_limits(*parts)) return kRefused;
  // Nearest 32-bit float, ties to even; a text without digits ("-", ".", "-.") converts to 0 and
  // one that ends in its exponent letter or sign converts what stands before it.
  const std::string terminated(text);
  return {true, std::strtof(terminated.c_str(), nullptr)};
}

}  // namespace

std::string_view entry_number_text(std::string_view entry) {
  if (entry.empty() || entry[0] != '"') return entry;
  const size_t closing = entry.find('"', 1);
  return entry.substr(1, closing == std::string_view::npos ? std::string_view::npos : closing - 1);
}

EntryCheck check_float_entry(std::string_view entry) {
  // A comma would start a second value, which has no destination.
  if (entry.find(',') != std::string_view::npos) return kRefused;
  if (!entry.empty() && entry[0] == '"') {
    const size_t closing = entry.find('"', 1);
    if (closing != std::string_view::npos && closing + 1 != entry.size()) return kRefused;
  }
  const std::string_view text = entry_number_text(entry);
  if (text.empty()) return {true, 0.0f};
  if (text[0] == '&') return check_prefixed_number(text);
  return check_decimal_number(text);
}

}  // namespace platform
