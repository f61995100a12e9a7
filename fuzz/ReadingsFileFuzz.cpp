// The user's readings.csv, and readings written in an announcement's text, on any bytes.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "announce/ReadingDictionary.h"
#include "announce/RubyNotation.h"

// Runs the same bytes through two parsers in turn, first as a dictionary file, then as UTF-8
// announcement text, and checks properties that must hold for any input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzBytes(data, size);
    const ReadingList list = ReadingDictionary::Parse(bytes);
    // One more than the newlines, for a last line without one: "a\nb" gives 2 and empty input 1.
    const qsizetype lines = bytes.count('\n') + 1;
    FUZZ_CHECK(qsizetype(list.readings.size()) + list.badLines.size() <= lines);
    for (const KnownReading& reading : list.readings) {
        FUZZ_CHECK(!reading.written.isEmpty());
        FUZZ_CHECK(ReadingDictionary::IsKana(reading.kana));
        FUZZ_CHECK(!reading.suffix);
        for (const QChar c : reading.romaji)
            FUZZ_CHECK(c.unicode() < 0x80);
    }

    const QString text = QString::fromUtf8(bytes);
    QString shown;
    for (const RubyNotation::Piece& piece : RubyNotation::Split(text)) {
        FUZZ_CHECK(!piece.text.isEmpty());
        shown += piece.text;
    }
    // Joined in order, the pieces must match what Plain gives, so the two cannot disagree on the
    // shown text.
    FUZZ_CHECK(shown == RubyNotation::Plain(text));
    FUZZ_CHECK(shown.size() <= text.size());
    for (const QString& refused : RubyNotation::Refused(text))
        FUZZ_CHECK(refused.endsWith(u'》') && refused.size() <= text.size());
    return 0;
}
