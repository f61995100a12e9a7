/*
 * Builds the program's exception from a code, taking the fixed Japanese text for that code when
 * the caller gives none, and keeps a UTF-8 copy for what().
 */
#include "host/Failure.h"

Failure::Failure(int code) : Failure(code, describe(code)) {}

// The UTF-8 copy is made from the member because the parameter has been moved from by then; this
// relies on m_description being declared before m_utf8.
Failure::Failure(int code, QString description)
    : m_code(code), m_description(std::move(description)), m_utf8(m_description.toUtf8()) {}

QString Failure::describe(int code) {
    switch (code) {
        case Overflow:
            return QStringLiteral("オーバーフローしました。");
        case IndexOutOfRange:
            return QStringLiteral("インデックスが有効範囲にありません。");
        case BadFileName:
            return QStringLiteral("ファイル名または番号が不正です。");
        case FileNotFound:
            return QStringLiteral("ファイルが見つかりません。");
        case DeviceIo:
            return QStringLiteral("デバイス I/O エラーです。");
        case InputPastEnd:
            return QStringLiteral("ファイルの終わりを越えて読み込もうとしました。");
        case DeviceUnavailable:
            return QStringLiteral("デバイスが準備されていません。");
        case PathFileAccess:
            return QStringLiteral("パス名またはファイル名が無効です。");
        case PathNotFound:
            return QStringLiteral("パスが見つかりません。");
        case InvalidPropertyValue:
            return QStringLiteral("プロパティの値が不正です。");
        case InvalidPicture:
            return QStringLiteral("ピクチャが不正です。");
        // Reached by codes outside the enum, since the constructor takes any int.
        default:
            return QStringLiteral("アプリケーション定義またはオブジェクト定義のエラーです。");
    }
}
