#pragma once

#include <QString>
#include <optional>

// The voice a sentence is spoken with.
enum class SpeechLanguage { Japanese, English, Chinese, Korean };

// The language's code in tapes, in the import's --languages and in the passenger page's
// state: "ja", "en", "zh" or "ko".
QString SpeechLanguageCode(SpeechLanguage language);
// The language of `code` (any case); nothing for a code of no language spoken.
std::optional<SpeechLanguage> SpeechLanguageOf(const QString& code);
