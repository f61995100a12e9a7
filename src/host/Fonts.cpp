#include "host/Fonts.h"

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

QFont MakeFont(const QString& face, qreal pointSize, bool bold) {
    QFont font(face);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace host
