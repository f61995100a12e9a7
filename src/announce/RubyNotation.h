#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Readings written in the text itself, as Japanese text files write them: 漢字《かな》, or
// ｜base《かな》 when the base is not just the kanji before the reading. Only the kana is
// spoken; the notation is never shown.
namespace RubyNotation {

struct Piece {
    // The text as shown: plain text, or the base of a reading.
    QString text;
    // The reading written for `text`; empty for plain text.
    QString kana;

    bool operator==(const Piece&) const = default;
};

// `text` as plain pieces and pieces with readings, in order. A 《 with no base, or one left
// open, is plain text. A reading that is not kana (大通《Odori》) is refused: its base is plain
// text, and the notation is left out.
std::vector<Piece> Split(const QString& text);

// The notations of `text` whose readings are refused, each as written (大通《Odori》).
QStringList Refused(const QString& text);

// `text` with every reading left out and every ｜ that starts a base removed.
QString Plain(const QString& text);

}  // namespace RubyNotation
