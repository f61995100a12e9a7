#pragma once

#include <QByteArray>
#include <QString>

// The Shift_JIS (code page 932) codec that every file text and host text goes through.
namespace ShiftJis {

// A character without a Shift_JIS form becomes "?" (0x3F), as the code page's own
// conversion does; nothing is dropped.
inline constexpr char EncodeSubstitute = '?';
// A byte sequence that is not Shift_JIS (a lone lead byte, an undefined code) becomes
// "・" (U+30FB), the code page's default character.
inline constexpr char16_t DecodeSubstitute = u'\u30FB';

QByteArray encode(const QString& text);
QString decode(const QByteArray& bytes);

// True when `decode` replaces nothing: every byte sequence of `bytes` is Shift_JIS.
bool isShiftJis(const QByteArray& bytes);

}  // namespace ShiftJis
