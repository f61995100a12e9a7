#include "sound/CountedNumbers.h"

#include <vector>

#include "sound/SpeakableKana.h"

namespace CountedNumbers {
namespace {

// A number whose reading ends in `ending` ends in `changed` before the counter, which is then
// read `counter`.
struct Change {
    QStringView ending;
    QStringView changed;
    QStringView counter;
};

struct Counter {
    QStringView written;
    QStringView kana;
    std::vector<Change> changes;
};

// 分 is ぷん after いっ, さん, よん, ろっ, はっ, じゅっ, ひゃっ, せん and まん.
std::vector<Change> MinuteChanges(QStringView counter) {
    return {{u"イチ", u"イッ", counter},     {u"サン", u"サン", counter},
            {u"ヨン", u"ヨン", counter},     {u"ロク", u"ロッ", counter},
            {u"ハチ", u"ハッ", counter},     {u"ジュウ", u"ジュッ", counter},
            {u"ヒャク", u"ヒャッ", counter}, {u"セン", u"セン", counter},
            {u"マン", u"マン", counter}};
}

const std::vector<Counter>& Counters() {
    static const std::vector<Counter> counters = {
        {u"丁目",
         u"チョウメ",
         {{u"イチ", u"イッ", u"チョウメ"},
          {u"ハチ", u"ハッ", u"チョウメ"},
          {u"ジュウ", u"ジュッ", u"チョウメ"}}},
        // 時間 and 分間 before 時 and 分: 間 alone is not read as it is after them.
        {u"時間",
         u"ジカン",
         {{u"ヨン", u"ヨ", u"ジカン"},
          {u"ナナ", u"シチ", u"ジカン"},
          {u"キュウ", u"ク", u"ジカン"}}},
        {u"時",
         u"ジ",
         {{u"ヨン", u"ヨ", u"ジ"}, {u"ナナ", u"シチ", u"ジ"}, {u"キュウ", u"ク", u"ジ"}}},
        {u"分間", u"フンカン", MinuteChanges(u"プンカン")},
        {u"分", u"フン", MinuteChanges(u"プン")},
        {u"円", u"エン", {{u"ヨン", u"ヨ", u"エン"}}},
    };
    return counters;
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

std::optional<Counted> At(QStringView text, qsizetype at) {
    if (at >= text.size() || !IsDigit(text[at]) || (at > 0 && IsDigit(text[at - 1])) ||
        (at > 1 && text[at - 1] == u'.' && IsDigit(text[at - 2])))
        return std::nullopt;
    qsizetype end = at;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    // A decimal number is read as it is written.
    if (end + 1 < text.size() && text[end] == u'.' && IsDigit(text[end + 1]))
        return std::nullopt;
    for (const Counter& counter : Counters()) {
        if (!text.mid(end).startsWith(counter.written))
            continue;
        Counted counted{end - at, end - at + counter.written.size(),
                        SpeakableKana::NumberReading(text.mid(at, end - at).toString()),
                        counter.kana.toString()};
        for (const Change& change : counter.changes) {
            if (counted.numberKana.endsWith(change.ending)) {
                counted.numberKana.chop(change.ending.size());
                counted.numberKana += change.changed;
                counted.counterKana = change.counter.toString();
                break;
            }
        }
        return counted;
    }
    return std::nullopt;
}

}  // namespace CountedNumbers
