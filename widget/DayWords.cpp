// The words for yesterday, today and tomorrow, per language; a language without its words here
// takes the English ones.
#include <QString>
#include <optional>
#include <string_view>

#include "TypedDate.h"

namespace calpanel {

namespace {

struct DayWord {
  std::string_view language;  // ISO 639 code, as QLocale::languageToCode gives it
  std::string_view word;      // UTF-8, in lower case
  int days;                   // from today
};

constexpr DayWord DayWords[] = {
    {"en", "yesterday", -1}, {"en", "today", 0},   {"en", "tomorrow", 1}, {"de", "gestern", -1},
    {"de", "heute", 0},      {"de", "morgen", 1},  {"fr", "hier", -1},    {"fr", "aujourd'hui", 0},
    {"fr", "demain", 1},     {"es", "ayer", -1},   {"es", "hoy", 0},      {"es", "mañana", 1},
    {"ja", "昨日", -1},      {"ja", "きのう", -1}, {"ja", "今日", 0},     {"ja", "きょう", 0},
    {"ja", "明日", 1},       {"ja", "あした", 1},  {"ja", "あす", 1},
};

bool HasWords(std::string_view language) {
  for (const DayWord& entry : DayWords)
    if (entry.language == language) return true;
  return false;
}

}  // namespace

std::optional<int> DayOffsetOfWord(const QString& word, const QLocale& locale) {
  const QByteArray code = QLocale::languageToCode(locale.language()).toLatin1();
  const std::string_view own(code.constData(), static_cast<std::size_t>(code.size()));
  const std::string_view language = HasWords(own) ? own : std::string_view("en");
  const QString folded = word.trimmed().toCaseFolded();
  for (const DayWord& entry : DayWords)
    if (entry.language == language &&
        QString::fromUtf8(entry.word.data(), static_cast<qsizetype>(entry.word.size())) == folded)
      return entry.days;
  return std::nullopt;
}

}  // namespace calpanel
