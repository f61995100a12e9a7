#pragma once

#include <QtGlobal>

// What a ticket plug-in can do, as the host library reports it: fourteen signed 32-bit
// integers in this order. The first is never read and stays 0.
struct PluginInfo {
    qint32 Reserved = 0;
    qint32 PreviewWidth = 0;
    qint32 PreviewHeight = 0;
    qint32 CanPrintDate = 0;
    qint32 CanPrintTime = 0;
    qint32 CanPrintRoute = 0;
    qint32 CanPrintStopName = 0;
    qint32 CanPrintBarcode = 0;
    qint32 BarcodeCount = 0;
    qint32 RouteRangeMax = 0;
    // 1: serial numbering; any other value: route number plus round-trip flag.
    qint32 BarcodeRouteMethod = 0;
    qint32 StopRangeLow = 0;
    qint32 StopRangeHigh = 0;
    // Above 0: the plug-in offers a choice of company names.
    qint32 CompanySwitch = 0;
};
static_assert(sizeof(PluginInfo) == 14 * sizeof(qint32));
