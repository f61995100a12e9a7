/*
 * Builds the display lines for a plug-in's abilities from its reported numbers. Five fixed lines
 * come first, the barcode details follow only if barcodes can be printed, and the company line
 * closes the list.
 */
#include "tickets/PluginPropertyLines.h"

namespace {

QString capability(bool can) {
    return can ? QStringLiteral("---> 可能") : QStringLiteral("---> 不可");
}

}  // namespace

QStringList PluginPropertyLines(const PluginInfo& info) {
    // A flag counts as set only when it is exactly 1; 2 or -1 reads as not possible.
    QStringList lines = {
        QStringLiteral("日付の印字 ") + capability(info.CanPrintDate == 1),
        QStringLiteral("時刻の印字 ") + capability(info.CanPrintTime == 1),
        QStringLiteral("系統番号の印字 ") + capability(info.CanPrintRoute == 1),
        QStringLiteral("停名の印字 ") + capability(info.CanPrintStopName == 1),
        QStringLiteral("バーコード印字 ") + capability(info.CanPrintBarcode == 1),
    };
    if (info.CanPrintBarcode == 1) {
        lines << QStringLiteral("バーコード本数 ---> %1").arg(info.BarcodeCount)
              << QStringLiteral("バーコード系統方式 ") +
                     (info.BarcodeRouteMethod == 1 ? QStringLiteral("---> 連番式")
                                                   : QStringLiteral("---> 系統番号＋往復フラグ"))
              << QStringLiteral("設定可能な系統範囲 ---> 1 ～ %1").arg(info.RouteRangeMax)
              << QStringLiteral("停留所認識範囲 ---> %1 ～ %2")
                     .arg(info.StopRangeLow)
                     .arg(info.StopRangeHigh);
    }
    // Unlike the flags above, any positive value counts here.
    lines << QStringLiteral("社名切り替え:") + capability(info.CompanySwitch > 0);
    return lines;
}
