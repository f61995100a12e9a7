/*
 * Both lookups walk one table that pairs each spoken language with its two-letter code, so the two
 * directions cannot disagree.
 */
#include "announce/SpeechLanguage.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<SpeechLanguage, const char16_t*>, 4> Codes = {{
    {SpeechLanguage::Japanese, u"ja"},
    {SpeechLanguage::English, u"en"},
    {SpeechLanguage::Chinese, u"zh"},
    {SpeechLanguage::Korean, u"ko"},
}};

}  // namespace

QString SpeechLanguageCode(SpeechLanguage language) {
    for (const auto& [known, code] : Codes) {
        if (known == language)
            return QString::fromUtf16(code);
    }
    // A language without a row in Codes gives an empty string.
    return {};
}

std::optional<SpeechLanguage> SpeechLanguageOf(const QString& code) {
    for (const auto& [language, known] : Codes) {
        // "ZH" finds Chinese, but " zh" finds nothing, as spaces are not trimmed.
        if (code.compare(QString::fromUtf16(known), Qt::CaseInsensitive) == 0)
            return language;
    }
    return std::nullopt;
}
