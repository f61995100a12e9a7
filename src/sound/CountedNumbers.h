#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// A number written in digits before a counter, read with the sound change the counter makes
// of the number's last word: 11丁目 is じゅういっちょうめ, 3分 さんぷん, 4時 よじ.
namespace CountedNumbers {

struct Counted {
    // How many characters the digits take, and the digits and the counter together.
    qsizetype digits = 0;
    qsizetype length = 0;
    // The number's reading with the sound change (ジュウイッ), and the counter's (チョウメ).
    QString numberKana;
    QString counterKana;
};

// The digits starting at `at` of `text` and the counter right after them; nothing when no
// counter follows, or when `at` is inside a number or just after a decimal point.
std::optional<Counted> At(QStringView text, qsizetype at);

}  // namespace CountedNumbers
