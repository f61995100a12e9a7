#pragma once

#include <QImage>
#include <QString>
#include <vector>

// What a scanner reads from a picture: each symbol's kind and content.
struct ScannedCode {
    QString kind;  // "QR-Code", "CODE-128", "I2/5"
    QString content;
};

std::vector<ScannedCode> ScanBarcodes(const QImage& image);
