#include "host/Fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QRawFont>

namespace host {

const QList<FaceStandIn>& FaceStandIns() {
    static const QList<FaceStandIn> table = {
        {QStringLiteral("R_OvizeR"), QStringLiteral("DSEG7 Classic")},
        {QStringLiteral("R_IrozaV"), QStringLiteral("DSEG7 Modern")},
        {QStringLiteral("Z_OvereR"), QStringLiteral("DSEG14 Classic")},
        {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")},
        {QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho")},
        {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")},
        // The labels ask for this face in bold, so a Gothic face drawn bold stands in.
        {QStringLiteral("ホルヴィク数字平体"), QStringLiteral("IPAGothic")},
    };
    return table;
}

void InstallFontStandIns() {
    for (const FaceStandIn& row : FaceStandIns()) {
        QFont::insertSubstitution(row.asked, row.standIn);
    }
}

QString InstalledFace(const QString& asked) {
    // The installed faces do not change while the program runs: each asked face is looked up
    // once. Fonts are made on the GUI thread alone.
    static QHash<QString, QString> resolved;
    const auto known = resolved.constFind(asked);
    if (known != resolved.constEnd())
        return *known;
    // The list of families, not QFontDatabase::hasFamily(), which asks fontconfig for aliases.
    const QStringList installed = QFontDatabase::families();
    const auto isInstalled = [&installed](const QString& face) {
        return installed.contains(face, Qt::CaseInsensitive);
    };
    QString face = asked;
    if (!isInstalled(asked)) {
        for (const FaceStandIn& row : FaceStandIns()) {
            if (row.asked == asked && isInstalled(row.standIn)) {
                face = row.standIn;
                break;
            }
        }
    }
    resolved.insert(asked, face);
    return face;
}

QFont MakeFont(const QString& face, qreal pointSize, bool bold) {
    QFont font(face);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont SingleFaceFont(const QFont& font, const QString& text) {
    QFont single = font;
    single.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    const QRawFont face = QRawFont::fromFont(single);
    if (!face.isValid())
        return font;
    for (const char32_t character : text.toUcs4()) {
        if (!face.supportsCharacter(character))
            return font;
    }
    return single;
}

}  // namespace host
